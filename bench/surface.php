<?php
/**
 * The whole surface in instructions: every function of the module, next to a bare
 * built-in of the same argument shape and result (bare/bare.c) and to the library calls a
 * C program makes to do the same (surface_floor.c, called through FFI in this process).
 * One run under callgrind, which writes its counts at each bare_mark(): each loop runs at
 * n and 2n iterations after a warm-up, and the difference of the two cancels start-up.
 *
 * X = (module - C - loop) / (bare - loop): the module's cost above the library's, as a
 * multiple of what the engine charges any call of that shape. The goal is X <= 1.25, and
 * <= 1.5 for a call that reads or builds an array. "own" is the same with the library's
 * part read off the module's own run (the instructions of its calls into the audio
 * library and libsndfile, less libsndfile's calls back into the module's stream I/O,
 * and all that the threads the library starts run): where the library allocates, its cost moves with the allocator's state from one loop
 * to the next, and only this column is then exact.
 *
 * Run through bench/run --surface [--scale F] [--only TEXT].
 */
$options = getopt('', ['floor:', 'scale:', 'only:', 'run:']);
$floor_path = $options['floor'] ?? __DIR__ . '/out/surface_floor.so';
$dir = sys_get_temp_dir() . '/sondrix-surface-' . getmypid();

// label => [module, bare, C function, array?, iterations / n, [bare array count, bare string bytes]]
// A name in the shape is filled from the module's own answer at setup ($answers).
$ops = [
    'device_open + device_close' => ['$x = sondrix_device_open(); sondrix_device_close($x);', '$x = bare_create(); bare_close($x);', 'device_open_close', false, 0.1],
    'device_open_loopback + close' => ['$x = sondrix_device_open_loopback(); sondrix_device_close($x);', '$x = bare_create(); bare_close($x);', 'loopback_open_close', false, 0.1],
    'context_create + destroy' => ['$x = sondrix_context_create($spare); sondrix_context_destroy($x);', '$x = bare_create_ra($r); bare_close($x);', 'context_create_destroy', false, 0.02],
    'context_current (the current one)' => ['sondrix_context_current($ctx);', 'bare_r($r);', 'context_current', false],
    'context_process' => ['sondrix_context_process($ctx);', 'bare_r($r);', 'context_process', false],
    'context_suspend' => ['sondrix_context_suspend($ctx);', 'bare_r($r);', 'context_suspend', false],
    'device_render 64 frames' => ['$p = sondrix_device_render($d, 64);', '$p = bare_ri_bytes($r, 64);', 'device_render', false, 1, [0, 256]],
    'device_render_to 64 frames' => ['sondrix_device_render_to($d, $render_to, 64);', 'bare_rri($r, $r2, 64);', 'device_render_to', false],
    'device_get string (ALC_DEVICE_SPECIFIER)' => ['$v = sondrix_device_get($d, ALC_DEVICE_SPECIFIER);', '$v = bare_ni_string($r, ALC_DEVICE_SPECIFIER);', 'device_get_string', false, 1, [0, 'specifier']],
    'device_get int (ALC_FREQUENCY)' => ['$v = sondrix_device_get($d, ALC_FREQUENCY);', '$v = bare_ni_long($r, ALC_FREQUENCY);', 'device_get_int', false],
    'device_get int (ALC_FORMAT_TYPE_SOFT)' => ['$v = sondrix_device_get($d, ALC_FORMAT_TYPE_SOFT);', '$v = bare_ni_long($r, ALC_FORMAT_TYPE_SOFT);', 'device_get_int_late', false],
    'device_list' => ['$v = sondrix_device_list();', '$v = bare_strings();', 'device_list', true, 1, ['devices', 'device']],
    'device_hrtfs' => ['$v = sondrix_device_hrtfs($d);', '$v = bare_r_strings($r);', 'device_hrtfs', true, 0.01, ['hrtfs', 'hrtf']],
    'device_reset' => ['sondrix_device_reset($spare);', 'bare_ra($r);', 'device_reset', false, 0.1],
    'device_error' => ['$v = sondrix_device_error($d);', '$v = bare_r_long($r);', 'device_error', false],
    'extension_present (device)' => ['$v = sondrix_extension_present($d, "ALC_EXT_EFX");', '$v = bare_rp($r, "ALC_EXT_EFX");', 'extension_device', false],
    'extension_present (context)' => ['$v = sondrix_extension_present(null, "AL_SOFT_source_latency");', '$v = bare_rp(null, "AL_SOFT_source_latency");', 'extension_context', false],
    'enum_value' => ['$v = sondrix_enum_value("AL_GAIN");', '$v = bare_p_long("AL_GAIN");', 'enum_value', false],
    'error_string' => ['$v = sondrix_error_string(AL_INVALID_NAME);', '$v = bare_i_string(AL_INVALID_NAME);', 'error_string', false, 1, [0, 'message']],
    'context_get (AL_DOPPLER_FACTOR)' => ['$v = sondrix_context_get(AL_DOPPLER_FACTOR);', '$v = bare_i_float(AL_DOPPLER_FACTOR);', 'context_get', false],
    'context_set (AL_DOPPLER_FACTOR)' => ['sondrix_context_set(AL_DOPPLER_FACTOR, 1.0);', 'bare_iz(AL_DOPPLER_FACTOR, 1.0);', 'context_set', false],
    'error' => ['$v = sondrix_error();', '$v = bare_long();', 'error', false],
    'context_defer + undefer' => ['sondrix_context_defer(); sondrix_context_defer(false);', 'bare_b(); bare_b(false);', 'context_defer', false],
    'listener_get gain' => ['$v = sondrix_listener_get(AL_GAIN);', '$v = bare_i_float(AL_GAIN);', 'listener_get_gain', false],
    'listener_get orientation' => ['$v = sondrix_listener_get(AL_ORIENTATION);', '$v = bare_i_array(AL_ORIENTATION);', 'listener_get_orientation', true, 1, [6, 0]],
    'listener_set gain' => ['sondrix_listener_set(AL_GAIN, 1.0);', 'bare_iz(AL_GAIN, 1.0);', 'listener_set_gain', false],
    'listener_set position' => ['sondrix_listener_set(AL_POSITION, $origin);', 'bare_iz(AL_POSITION, $origin);', 'listener_set_position', true],
    'listener_set orientation' => ['sondrix_listener_set(AL_ORIENTATION, $facing);', 'bare_iz(AL_ORIENTATION, $facing);', 'listener_set_orientation', true],
    'buffer_create + destroy' => ['$x = sondrix_buffer_create(); sondrix_buffer_destroy($x);', '$x = bare_create(); bare_close($x);', 'buffer_create_destroy', false],
    'buffer_get (AL_FREQUENCY)' => ['$v = sondrix_buffer_get($b, AL_FREQUENCY);', '$v = bare_ri_long($r, AL_FREQUENCY);', 'buffer_get', false],
    'buffer_set (AL_LOOP_POINTS_SOFT)' => ['sondrix_buffer_set($lb, AL_LOOP_POINTS_SOFT, $points);', 'bare_riz($r, AL_LOOP_POINTS_SOFT, $points);', 'buffer_set', true],
    'buffer_data 1 KiB' => ['sondrix_buffer_data($lb, AL_FORMAT_MONO16, $kib, 44100);', 'bare_risi($r, AL_FORMAT_MONO16, $kib, 44100);', 'buffer_data', false],
    'buffer_load (a WAV of 64 frames)' => ['sondrix_buffer_load($lb, $wav);', 'bare_rzb($r, $wav);', 'buffer_load', false, 0.1],
    'source_create + destroy' => ['$x = sondrix_source_create(); sondrix_source_destroy($x);', '$x = bare_create(); bare_close($x);', 'source_create_destroy', false],
    'source_get gain' => ['$v = sondrix_source_get($s, AL_GAIN);', '$v = bare_ri_float($r, AL_GAIN);', 'source_get_gain', false],
    'source_get position' => ['$v = sondrix_source_get($s, AL_POSITION);', '$v = bare_ri_array($r, AL_POSITION);', 'source_get_position', true, 1, [3, 0]],
    'source_get state' => ['$v = sondrix_source_get($s, AL_SOURCE_STATE);', '$v = bare_ri_long($r, AL_SOURCE_STATE);', 'source_get_state', false],
    'source_set gain' => ['sondrix_source_set($s, AL_GAIN, 0.5);', 'bare_riz($r, AL_GAIN, 0.5);', 'source_set_gain', false],
    'source_set position' => ['sondrix_source_set($s, AL_POSITION, $position);', 'bare_riz($r, AL_POSITION, $position);', 'source_set_position', true],
    'source_set looping' => ['sondrix_source_set($s, AL_LOOPING, false);', 'bare_riz($r, AL_LOOPING, false);', 'source_set_looping', false],
    'source_set buffer' => ['sondrix_source_set($s, AL_BUFFER, $b);', 'bare_riz($r, AL_BUFFER, $r2);', 'source_set_buffer', false],
    'source_set send [slot, 0, null]' => ['sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, $send);', 'bare_riz($r, AL_AUXILIARY_SEND_FILTER, $send);', 'source_set_send', true],
    'source_set send [slot, 0, filter]' => ['sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, $send_filtered);', 'bare_riz($r, AL_AUXILIARY_SEND_FILTER, $send_filtered);', 'source_set_send_filter', true],
    'source_set direct filter' => ['sondrix_source_set($s, AL_DIRECT_FILTER, $f);', 'bare_riz($r, AL_DIRECT_FILTER, $r2);', 'source_set_direct_filter', false],
    'source_play, pause, rewind, stop' => ['sondrix_source_play($s); sondrix_source_pause($s); sondrix_source_rewind($s); sondrix_source_stop($s);', 'bare_r($r); bare_r($r); bare_r($r); bare_r($r);', 'source_transport', false],
    'source_queue + unqueue' => ['sondrix_source_queue($qs, $b); $v = sondrix_source_unqueue($qs);', 'bare_rr_variadic($r, $r2); $v = bare_ri_handles($r);', 'source_queue_unqueue', true, 1, [1, 0]],
    'capture_open + close' => ['$x = sondrix_capture_open(); sondrix_capture_close($x);', '$x = bare_create(); bare_close($x);', 'capture_open_close', false, 0.01],
    'capture_stop + start' => ['sondrix_capture_stop($cap); sondrix_capture_start($cap);', 'bare_r($r); bare_r($r);', 'capture_stop_start', false],
    'capture_available' => ['$v = sondrix_capture_available($cap);', '$v = bare_r_long($r);', 'capture_available', false],
    'capture_read 64 frames' => ['$v = sondrix_capture_read($cap, 64);', '$v = bare_ri_bytes($r, 64);', 'capture_read', false, 0.005, [0, 128]],
    'effect_create + destroy' => ['$x = sondrix_effect_create(); sondrix_effect_destroy($x);', '$x = bare_create(); bare_close($x);', 'effect_create_destroy', false],
    'effect_set float' => ['sondrix_effect_set($e, AL_REVERB_GAIN, 0.5);', 'bare_riz($r, AL_REVERB_GAIN, 0.5);', 'effect_set_float', false],
    'effect_set int' => ['sondrix_effect_set($e, AL_REVERB_DECAY_HFLIMIT, 1);', 'bare_riz($r, AL_REVERB_DECAY_HFLIMIT, 1);', 'effect_set_int', false],
    'effect_set vector' => ['sondrix_effect_set($eax, AL_EAXREVERB_REFLECTIONS_PAN, $origin);', 'bare_riz($r, AL_EAXREVERB_REFLECTIONS_PAN, $origin);', 'effect_set_vector', true],
    'effect_get float' => ['$v = sondrix_effect_get($e, AL_REVERB_GAIN);', '$v = bare_ri_float($r, AL_REVERB_GAIN);', 'effect_get_float', false],
    'effect_preset ("hangar")' => ['sondrix_effect_preset($eax, "hangar");', 'bare_rs($r, "hangar");', 'effect_preset', false],
    'effect_presets' => ['$v = sondrix_effect_presets();', '$v = bare_strings();', 'effect_presets', true, 1, ['presets', 'preset']],
    'filter_create + destroy' => ['$x = sondrix_filter_create(); sondrix_filter_destroy($x);', '$x = bare_create(); bare_close($x);', 'filter_create_destroy', false],
    'filter_set float' => ['sondrix_filter_set($f, AL_LOWPASS_GAIN, 0.5);', 'bare_riz($r, AL_LOWPASS_GAIN, 0.5);', 'filter_set', false],
    'filter_get float' => ['$v = sondrix_filter_get($f, AL_LOWPASS_GAIN);', '$v = bare_ri_float($r, AL_LOWPASS_GAIN);', 'filter_get', false],
    'slot_create + destroy' => ['$x = sondrix_slot_create(); sondrix_slot_destroy($x);', '$x = bare_create(); bare_close($x);', 'slot_create_destroy', false],
    'slot_set effect' => ['sondrix_slot_set($slot, AL_EFFECTSLOT_EFFECT, $e);', 'bare_riz($r, AL_EFFECTSLOT_EFFECT, $r2);', 'slot_set_effect', false],
    'slot_set gain' => ['sondrix_slot_set($slot, AL_EFFECTSLOT_GAIN, 0.5);', 'bare_riz($r, AL_EFFECTSLOT_GAIN, 0.5);', 'slot_set_gain', false],
    'slot_get gain' => ['$v = sondrix_slot_get($slot, AL_EFFECTSLOT_GAIN);', '$v = bare_ri_float($r, AL_EFFECTSLOT_GAIN);', 'slot_get_gain', false],
    'decoder_open + close' => ['$x = sondrix_decoder_open($wav); sondrix_decoder_close($x);', '$x = bare_create_zb($wav); bare_close($x);', 'decoder_open_close', false, 0.1],
    'decoder_info' => ['$v = sondrix_decoder_info($dec);', '$v = bare_r_info($r);', 'decoder_info', true],
    'decoder_seek + read 64 frames' => ['sondrix_decoder_seek($dec, 0); $v = sondrix_decoder_read($dec, 64);', 'bare_ri($r, 0); $v = bare_ri_bytes($r, 64);', 'decoder_seek_read', false, 1, [0, 256]],
    'encoder_open + close' => ['$x = sondrix_encoder_open($out, "wav", 44100); sondrix_encoder_close($x);', '$x = bare_create_zsi($out, "wav", 44100); bare_close($x);', 'encoder_open_close', false, 0.1],
    'encoder_write 64 frames' => ['sondrix_encoder_write($write, $pcm);', 'bare_rs($r, $pcm);', 'encoder_write', false],
];

// The instructions of a callgrind part spent in the libraries on behalf of this
// module or the C floor: the inclusive cost of their calls into them, less the calls the
// libraries make back into the module (libsndfile's virtual I/O on PHP streams).
function library_part(string $file): int
{
    // The floor's functions show under libffi, which calls them. The child writes names
    // uncompressed, so each part reads alone.
    $kind = fn(string $object) => preg_match('/(sondrix|surface_floor)\.so$|libffi\.so/', $object) ? 'ours'
        : (preg_match('/lib(openal|sndfile)\.so/', $object) ? 'lib' : '');
    $total = 0;
    $ob = $cob = '';
    $call = false;
    foreach (file($file, FILE_IGNORE_NEW_LINES) as $line) {
        if ($call) {   // the line after calls=: position, inclusive cost
            $call = false;
            $cost = (int) (explode(' ', $line)[1] ?? 0);
            [$from, $to] = [$kind($ob), $kind($cob)];
            $total += $from === 'ours' && $to === 'lib' ? $cost : ($from === 'lib' && $to === 'ours' ? -$cost : 0);
            $cob = $ob;
        } elseif (str_starts_with($line, 'ob=')) {
            $ob = $cob = substr($line, 3);
        } elseif (str_starts_with($line, 'cob=')) {
            $cob = substr($line, 4);
        } elseif (str_starts_with($line, 'calls=')) {
            $call = true;
        }
    }
    return $total;
}

if (!isset($options['run'])) {
    // The parent: a capture device reading a file through ALSA's file plugin, a WAV to
    // read, callgrind over a child that runs every loop, and the table from its counts.
    @mkdir($dir);
    file_put_contents("$dir/in.raw", str_repeat("\1\0", 64 << 10));
    file_put_contents("$dir/.asoundrc", "pcm.filecap {\n type file\n slave.pcm \"null\"\n file \"/dev/null\"\n"
        . " infile \"$dir/in.raw\"\n format \"raw\"\n}\n");
    file_put_contents("$dir/alsoft.conf", "[general]\ndrivers=null,alsa\n[alsa]\ncapture=filecap\n");
    $e = sondrix_encoder_open("$dir/in.wav", 'wav', 44100, 2);
    sondrix_encoder_write($e, str_repeat("\0\1", 2 * 64));
    sondrix_encoder_close($e);
    // The sound system's runtime folder in $dir too: a PulseAudio client without one
    // leaves /tmp/pulse-* behind.
    @mkdir("$dir/run", 0700);
    $env = ['HOME' => $dir, 'XDG_RUNTIME_DIR' => "$dir/run", 'ALSOFT_CONF' => "$dir/alsoft.conf", 'PATH' => getenv('PATH')];
    $php = [PHP_BINARY, ...array_filter(explode(' ', (string) getenv('SONDRIX_PHP_ARGS')))];
    $child = ['valgrind', '--tool=callgrind', '--dump-before=zif_bare_mark', '--compress-strings=no', '--separate-threads=yes',
              "--callgrind-out-file=$dir/cg",
              ...$php, __FILE__, '--run', $dir, '--floor', $floor_path, '--scale', $options['scale'] ?? '1',
              ...(isset($options['only']) ? ['--only', $options['only']] : [])];
    $process = proc_open($child, [1 => ['pipe', 'w'], 2 => ['file', "$dir/valgrind.log", 'w']], $pipes, null, $env);
    $labels = stream_get_contents($pipes[1]);
    $status = proc_close($process);
    // One file a part and thread, cg.PART-THREAD; thread 1 is the script's. The others
    // are the library's own (the module starts none), so all they run is the library's.
    $files = [];
    foreach (glob("$dir/cg.*-*") as $file) {
        preg_match('/cg\.(\d+)-(\d+)$/', $file, $m);
        $files[(int) $m[1]][(int) $m[2]] = $file;
    }
    ksort($files);
    $counts = $library = [];
    foreach ($files as $threads) {
        $count = $from_library = 0;
        foreach ($threads as $thread => $file) {
            preg_match('/^summary: (\d+)/m', (string) file_get_contents($file), $m);
            $count += (int) ($m[1] ?? 0);
            $from_library += $thread === 1 ? library_part($file) : (int) ($m[1] ?? 0);
        }
        $counts[] = $count;
        $library[] = $from_library;
    }
    $rows = json_decode($labels, true);
    if ($status !== 0 || !$rows) {
        fwrite(STDERR, "bench: the run under callgrind failed:\n" . file_get_contents("$dir/valgrind.log") . $labels);
        exit(1);
    }
    // Loop k's segments are parts k+1 (warm-up), k+2 (n) and k+3 (2n), after the start-up's.
    $per = fn(int $k) => ($counts[$k + 3] - $counts[$k + 2]) / $rows['n'][$k / 3];
    $per_library = fn(int $k) => ($library[$k + 3] - $library[$k + 2]) / $rows['n'][$k / 3];
    $loop = $per(0);
    printf("empty loop %.1f instructions an iteration\n\n", $loop);
    printf("%-42s %9s %9s %9s %9s %9s %6s %6s %5s\n", 'operation', 'module', 'library', 'bare', 'C', 'C lib', 'X', 'own', 'goal');
    $k = 3;
    foreach ($rows['ops'] as [$label, $array]) {
        [$m, $bare, $c] = [$per($k), $per($k + 3), $per($k + 6)];
        [$m_lib, $c_lib] = [$per_library($k), $per_library($k + 6)];
        $k += 9;
        $x = ($m - $c - $loop) / max(1e-9, $bare - $loop);
        $own = ($m - $m_lib - $loop) / max(1e-9, $bare - $loop);
        $goal = $array ? 1.5 : 1.25;
        printf("%-42s %9.1f %9.1f %9.1f %9.1f %9.1f %6.2f %6.2f %5.2f%s\n", $label, $m, $m_lib, $bare, $c, $c_lib, $x, $own,
            $goal, min($x, $own) > $goal ? '  over' : '');
    }
    foreach ($rows['warnings'] as $warning) {
        echo "warned: $warning\n";
    }
    printf("\ninstructions an iteration (callgrind, all threads); C counted inside its own loop; X = (module - C - loop) / (bare - loop);\n"
        . "own = (module - library - loop) / (bare - loop), library: the module's calls into the libraries, read off its own run;\n"
        . "goal 1.25, 1.5 for calls that read or build arrays; PHP %s, %s\n", PHP_VERSION, $rows['library']);
    // Whatever the sound system wrote there too (a PulseAudio client's .config/pulse).
    foreach (new RecursiveIteratorIterator(new RecursiveDirectoryIterator($dir, FilesystemIterator::SKIP_DOTS),
                                           RecursiveIteratorIterator::CHILD_FIRST) as $file) {
        $file->isDir() && !$file->isLink() ? rmdir($file->getPathname()) : unlink($file->getPathname());
    }
    @rmdir($dir);
    exit(0);
}

// The child, under callgrind. Every library object both sides use, made before any mark.
$dir = $options['run'];
$wav = "$dir/in.wav";
$out = "$dir/out.wav";
$d = sondrix_device_open_loopback();
$ctx = sondrix_context_create($d);
sondrix_context_current($ctx);
$spare = sondrix_device_open_loopback();
$s = sondrix_source_create();
$b = sondrix_buffer_create();
$kib = str_repeat("\0", 1024);
sondrix_buffer_data($b, AL_FORMAT_MONO16, $kib, 44100);
sondrix_source_set($s, AL_BUFFER, $b);
$lb = sondrix_buffer_create();   // one no source holds, which the library lets change
sondrix_buffer_data($lb, AL_FORMAT_MONO16, $kib, 44100);
$qs = sondrix_source_create();
sondrix_source_queue($qs, $b);
sondrix_source_play($qs);
sondrix_source_stop($qs);
sondrix_source_unqueue($qs);
$e = sondrix_effect_create();
$eax = sondrix_effect_create(AL_EFFECT_EAXREVERB);
$f = sondrix_filter_create();
$slot = sondrix_slot_create();
$send = [$slot, 0, null];
$send_filtered = [$slot, 0, $f];
$cap = sondrix_capture_open();
sondrix_capture_start($cap);
$dec = sondrix_decoder_open($wav);
$render_to = sondrix_encoder_open("$dir/render.wav", 'wav', 44100);
$write = sondrix_encoder_open("$dir/write.wav", 'wav', 44100);
$pcm = str_repeat("\0", 256);
$origin = [0.0, 0.0, 0.0];
$facing = [0.0, 0.0, -1.0, 0.0, 1.0, 0.0];
$position = [1.0, 2.0, 3.0];
$points = [0, 256];
$r = bare_create();
$r2 = bare_create();
$floor = FFI::cdef(implode("\n", array_map(fn($op) => "void $op[2](long n);", $ops))
    . "\nint floor_init(const char *wav, const char *out); int floor_input(void);", $floor_path);
if (!$floor->floor_init($wav, "$dir/floor.wav") || !$floor->floor_input()) {
    fwrite(STDERR, "the C floor could not set up\n");
    exit(1);
}
$answers = [
    'specifier' => strlen(sondrix_device_get($d, ALC_DEVICE_SPECIFIER)),
    'devices' => count(sondrix_device_list()), 'device' => strlen(sondrix_device_list()[0] ?? ''),
    'hrtfs' => count(sondrix_device_hrtfs($d)), 'hrtf' => strlen(sondrix_device_hrtfs($d)[0] ?? ''),
    'message' => strlen(sondrix_error_string(AL_INVALID_NAME)),
    'presets' => count(sondrix_effect_presets()), 'preset' => 8,
];
$handles = compact('d', 'ctx', 'spare', 's', 'b', 'lb', 'kib', 'qs', 'e', 'eax', 'f', 'slot', 'send', 'send_filtered', 'cap',
    'dec', 'render_to', 'write', 'pcm', 'origin', 'facing', 'position', 'points', 'r', 'r2', 'wav', 'out');
$loop = function (string $body) use ($handles): Closure {
    return eval('return function (int $n) use ($handles) { extract($handles); for ($i = 0; $i < $n; $i++) { '
        . $body . ' } };');
};
$n = max(100, (int) (2000 * (float) ($options['scale'] ?? 1)));
$measured = [];
$warnings = [];   // a loop that warns measures the refusal, not the call: told, once each
set_error_handler(function (int $level, string $message) use (&$warnings, &$label) {
    $warnings["$label: $message"] = true;
    return true;
});
$label = 'setup';
$ns = [];
// A loop's warm-up, then n and 2n iterations, each after a mark.
$measure = function (Closure $run, int $count) use (&$ns) {
    $run(min(10, $count));
    bare_mark();
    $run($count);
    bare_mark();
    $run(2 * $count);
    bare_mark();
    $ns[] = $count;
};
bare_mark();
$measure($loop(''), $n);
foreach ($ops as $label => $op) {
    if (isset($options['only']) && !str_contains($label, $options['only'])) {
        continue;
    }
    [$module, $bare, $c, $array] = $op;
    $count = max(10, (int) ($n * ($op[4] ?? 1)));
    $shape = array_map(fn($v) => is_string($v) ? $answers[$v] : $v, $op[5] ?? [3, 16]);
    $measure($loop($module), $count);
    bare_shape(...$shape);
    $measure($loop($bare), $count);
    $measure(fn(int $n) => $floor->$c($n), $count);
    $measured[] = [$label, $array];
}
echo json_encode(['n' => $ns, 'ops' => $measured, 'warnings' => array_keys($warnings), 'library' => sondrix_context_get(AL_VERSION)]);
