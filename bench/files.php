<?php
/**
 * Files in and out: sondrix_buffer_load and a loop of sondrix_decoder_read (4096 frames a
 * call) of a 60 s stereo FLAC and MP3 made by sox, against C doing the same with
 * libsndfile (goal: at most 1.1 times C); and an hour's render of a scene into FLAC
 * through sondrix_device_render_to, in a process of its own, with its peak memory (goal:
 * below 64 MB). With --instructions, callgrind's count of instructions inside the calls.
 * Run through bench/run --files.
 */
$options = getopt('', ['rounds:', 'scale:', 'floor:', 'module:', 'instructions', 'one:', 'file:', 'hour:']);
$rounds = (int) ($options['rounds'] ?? 7);
$scale = (float) ($options['scale'] ?? 1.0);

function load_once(string $path): void
{
    $b = sondrix_buffer_create();
    sondrix_buffer_load($b, $path) or exit(1);
    sondrix_buffer_destroy($b);
}

function read_once(string $path): void
{
    $d = sondrix_decoder_open($path);
    while (sondrix_decoder_read($d, 4096) !== '') {
    }
    sondrix_decoder_close($d);
}

// Buffers are loaded in a loopback device's context, as C loads them on the null output.
$device = sondrix_device_open_loopback(44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT);
$context = sondrix_context_create($device);
sondrix_context_current($context);

// One operation on one file, for callgrind, or the hour's render; in a process of its own.
if (isset($options['one']) || isset($options['hour'])) {
    if (isset($options['one'])) {
        ($options['one'] === 'load' ? 'load_once' : 'read_once')($options['file']);
        exit(0);
    }
    $pcm = '';
    for ($i = 0; $i < 44100; $i++) {
        $pcm .= pack('v', (int) (8000 * sin($i * 0.0627)) & 0xFFFF);
    }
    $b = sondrix_buffer_create();
    sondrix_buffer_data($b, AL_FORMAT_MONO16, $pcm, 44100);
    $s = sondrix_source_create();
    sondrix_source_set($s, AL_BUFFER, $b);
    sondrix_source_set($s, AL_LOOPING, true);
    sondrix_source_play($s);
    $e = sondrix_encoder_open($options['file'], 'flac', 44100, 2, ALC_SHORT_SOFT);
    $t = hrtime(true);
    for ($done = 0, $n = (int) $options['hour']; $done < $n; $done += 441000) {   // the source moves every 10 s
        sondrix_source_set($s, AL_POSITION, [sin($done / 1e6), 0, -cos($done / 1e6)]);
        sondrix_device_render_to($device, $e, min(441000, $n - $done)) or exit(1);
    }
    sondrix_encoder_close($e) or exit(1);
    printf("%d %d %d\n", hrtime(true) - $t, getrusage()['ru_maxrss'], memory_get_peak_usage());
    exit(0);
}

require_once __DIR__ . '/callgrind.inc';

$dir = sys_get_temp_dir() . '/sondrix-bench-files-' . getmypid();
@mkdir($dir);
register_shutdown_function(function () use ($dir) {
    array_map('unlink', glob("$dir/*") ?: []);
    @rmdir($dir);
});
$seconds = max(1, (int) round(60 * $scale));
exec("sox -R -n -r 44100 -c 2 -b 16 $dir/sound.flac synth $seconds sine 220 sine 330 gain -6 2>&1", $o, $s1);
exec("sox -R $dir/sound.flac -C 192 $dir/sound.mp3 2>&1", $o, $s2);
if ($s1 || $s2) {
    fwrite(STDERR, "files: sox could not make the fixtures (sox and libsox-fmt-mp3 are needed)\n");
    exit(1);
}
$me = [PHP_BINARY, '-n', '-d', 'extension=' . $options['module'], __FILE__];
printf("%-34s %13s %13s %9s\n", "$seconds s stereo, 44100 Hz", 'module', 'C', 'module/C');
foreach (['load' => ['*zif_sondrix_buffer_load*', 'load_file'], 'read' => ['*zif_sondrix_decoder_*', 'read_file']] as $op => [$zif, $cf]) {
    foreach (['flac', 'mp3'] as $type) {
        $path = "$dir/sound.$type";
        $what = sprintf('%s, %s', $op === 'load' ? 'sondrix_buffer_load' : 'sondrix_decoder_read x 4096', strtoupper($type));
        if (isset($options['instructions'])) {
            $m = instructions([...$me, '--one', $op, '--file', $path], $zif);
            $c = instructions([$options['floor'], $op, $path, 1], $cf);
            printf("%-34s %13s %13s %9.3f\n", $what, number_format($m), number_format($c), $c ? $m / $c : 0);
            continue;
        }
        $m = $c = [];
        for ($r = 0; $r < $rounds; $r++) {   // alternating, so both meet the machine's same moments
            $c[] = (int) shell_exec(implode(' ', array_map('escapeshellarg', [$options['floor'], $op, $path, 1])));
            $t = hrtime(true);
            ($op === 'load' ? 'load_once' : 'read_once')($path);
            $m[] = hrtime(true) - $t;
        }
        printf("%-34s %10.2f ms %10.2f ms %9.3f\n", $what, min($m) / 1e6, min($c) / 1e6, min($m) / min($c));
    }
}
echo isset($options['instructions']) ? "instructions inside the calls (module: the handlers; C: the same work)\n"
                                     : "the fastest of $rounds rounds each, alternating C and the module\n";

$frames = (int) round(3600 * 44100 * $scale);
[$ns, $rss, $peak] = array_map('intval', explode(' ', trim((string) shell_exec(implode(' ', array_map('escapeshellarg',
    [...$me, '--hour', (string) $frames, '--file', "$dir/hour.flac"]))))) + [0, 0, 0]);
printf("\n%.0f s rendered into FLAC through sondrix_device_render_to in %.1f s (%s times real time):\n"
       . "  peak resident memory %.1f MB (goal: below 64 MB), peak request memory %.0f KB, file %.1f MB\n",
       $frames / 44100, $ns / 1e9, number_format($frames / 44100 / max($ns / 1e9, 1e-9)), $rss / 1024, $peak / 1024,
       filesize("$dir/hour.flac") / 1e6);
