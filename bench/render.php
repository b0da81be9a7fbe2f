<?php
/**
 * Rendering into memory: the same scene from the module and from C, 1, 16 and 64
 * looping sources placed round the listener, 48 kHz stereo in float and 16-bit, in
 * chunks of 256, 4096 and 48,000 frames. Checks that both give the same bytes; reports
 * module/C time and seconds of audio rendered per second. With --instructions, callgrind's
 * count of instructions inside the render calls instead. Run through bench/run --render.
 */
$options = getopt('', ['rounds:', 'scale:', 'floor:', 'module:', 'scene:', 'instructions']);
$rounds = (int) ($options['rounds'] ?? 7);
$scale = (float) ($options['scale'] ?? 1.0);
$floor = $options['floor'];
$rate = 48000;
$frames = max(48000, (int) (10 * $rate * $scale)) ;   // 10 s of audio a round at scale 1
$tmp = tempnam(sys_get_temp_dir(), 'sondrix-render');
register_shutdown_function(fn() => @unlink($tmp));   // an interrupted run leaves nothing either

// Renders $frames in chunks, timing only the render calls; returns [ns, bytes of the first round].
function module_round(int $sources, int $type, int $chunk, int $frames, bool $keep): array
{
    $rate = 48000;
    $device = sondrix_device_open_loopback($rate, ALC_STEREO_SOFT, $type);
    $context = sondrix_context_create($device, [ALC_MONO_SOURCES => $sources]);
    sondrix_context_current($context);
    $handles = [];
    for ($k = 0; $k < $sources; $k++) {
        $pcm = '';
        for ($i = 0; $i < $rate; $i++) {
            $pcm .= pack('v', ($i * ($k + 1) * 37) % 400 * 40 - 8000);
        }
        $b = sondrix_buffer_create();
        sondrix_buffer_data($b, AL_FORMAT_MONO16, $pcm, $rate);
        $s = sondrix_source_create();
        sondrix_source_set($s, AL_BUFFER, $b);
        sondrix_source_set($s, AL_LOOPING, true);
        $angle = 2 * M_PI * $k / $sources;
        sondrix_source_set($s, AL_POSITION, [2 * sin($angle), 0.0, -2 * cos($angle)]);
        sondrix_source_play($s);
        $handles[] = [$b, $s];
    }
    $ns = 0;
    $bytes = [];
    for ($done = 0; $done < $frames; $done += $chunk) {
        $t = hrtime(true);
        $pcm = sondrix_device_render($device, $chunk);
        $ns += hrtime(true) - $t;
        if ($keep) {
            $bytes[] = $pcm;
        }
    }
    $handles = null;
    sondrix_context_destroy($context);
    sondrix_device_close($device);
    return [$ns, implode('', $bytes)];
}

// One scene, rendered once: what callgrind counts (--instructions).
if (isset($options['scene'])) {
    [$sources, $name, $chunk, $n] = explode(',', $options['scene']);
    module_round((int) $sources, $name === 'float' ? ALC_FLOAT_SOFT : ALC_SHORT_SOFT, (int) $chunk, (int) $n, false);
    exit(0);
}

require_once __DIR__ . '/callgrind.inc';

if (isset($options['instructions'])) {
    $n = max(1, (int) round($scale)) * $rate;   // whole seconds, so that every chunk size renders the same frames
    printf("%-40s %15s %15s %12s %10s\n", 'scene', 'module', 'C', 'module - C', 'module/C');
    foreach ([1, 16, 64] as $sources) {
        foreach (['float', 'short'] as $name) {
            foreach ([256, 4096, 48000] as $chunk) {
                $frames = intdiv($n + $chunk - 1, $chunk) * $chunk;
                $m = instructions([PHP_BINARY, '-n', '-d', 'extension=' . $options['module'], __FILE__,
                                   '--scene', "$sources,$name,$chunk,$frames"], '*zif_sondrix_device_render*');
                $c = instructions([$floor, $sources, $name, $chunk, $frames, 1, '/dev/null'], 'alcRenderSamplesSOFT');
                printf("%-40s %15s %15s %12s %10.5f\n", sprintf('%2d %s, %s, %5d-frame chunks', $sources,
                    $sources === 1 ? 'source' : 'sources', $name === 'float' ? '32 float' : '16 bit', $chunk),
                    number_format($m), number_format($c), number_format($m - $c), $c ? $m / $c : 0);
            }
        }
    }
    printf("\n%.2f s of audio a scene; instructions inside the render calls, main thread\n", $n / $rate);
    exit(0);
}

printf("%-30s %11s %11s %9s %14s %14s\n", 'scene', 'module', 'C', 'module/C', 'module audio', 'C audio');
$same = true;
foreach ([1, 16, 64] as $sources) {
    foreach (['float' => ALC_FLOAT_SOFT, 'short' => ALC_SHORT_SOFT] as $name => $type) {
        foreach ([256, 4096, 48000] as $chunk) {
            $n = intdiv($frames + $chunk - 1, $chunk) * $chunk;
            // Rounds alternate, C then the module, so that both meet the machine's same moments.
            $m = $c = [];
            $kept = '';
            for ($r = 0; $r < $rounds; $r++) {
                $c[] = (float) shell_exec(implode(' ', array_map('escapeshellarg', [$floor, $sources, $name, $chunk, $n, 1, $tmp])));
                [$ns, $bytes] = module_round($sources, $type, $chunk, $n, $r === 0);
                $m[] = $ns;
                if ($r === 0) {
                    $identical = $bytes === file_get_contents($tmp);
                }
            }
            $same = $same && $identical;
            [$mt, $ct] = [min($m), min($c)];
            $seconds = $n / $rate;
            printf("%-30s %8.2f ms %8.2f ms %9.3f %11s x %11s x%s\n",
                sprintf('%2d %s, %d %s %5d-frame chunks', $sources, $sources === 1 ? 'source' : 'sources', $name === 'float' ? 32 : 16,
                    $name === 'float' ? 'float' : 'bit', $chunk),
                $mt / 1e6, $ct / 1e6, $mt / $ct, number_format($seconds / ($mt / 1e9)), number_format($seconds / ($ct / 1e9)),
                $identical ? '' : '  BYTES DIFFER');
        }
    }
}
printf("\n%.1f s of audio a round, %d rounds alternating C and module, the fastest of each; times are the render\ncalls alone; 'audio' is seconds of audio per second (times real time); module and C gave %s bytes\n",
    $frames / $rate, $rounds, $same ? 'the same' : 'DIFFERENT');
exit($same ? 0 : 1);
