--TEST--
sondrix_device_render_to: the file holds the bytes of sondrix_device_render for the same scene and frame counts, float and 16-bit, lossless and MP3; a long render keeps request memory flat
--ENV--
ALSOFT_DRIVERS=null
--SKIPIF--
<?php if (!trim((string) shell_exec('command -v sox'))) die('skip sox not installed'); ?>
--FILE--
<?php
require __DIR__ . '/files.inc';
$dir = scratch_dir('render-to');

// A moving tone on a loopback device of the given format, made the same way each time.
function scene(int $rate, int $type): array
{
    $d = sondrix_device_open_loopback($rate, ALC_STEREO_SOFT, $type);
    $c = sondrix_context_create($d);
    sondrix_context_current($c);
    $b = sondrix_buffer_create();
    $pcm = '';
    for ($i = 0; $i < 8000; $i++) {
        $pcm .= pack('s', (int) (12000 * sin($i * 0.07) + 3000 * sin($i * 0.9)));
    }
    sondrix_buffer_data($b, AL_FORMAT_MONO16, $pcm, 22050);
    $s = sondrix_source_create();
    sondrix_source_set($s, AL_BUFFER, $b);
    sondrix_source_set($s, AL_LOOPING, true);
    sondrix_source_set($s, AL_POSITION, [2.0, 0.0, -1.0]);
    sondrix_source_play($s);
    return [$d, $c, $b, $s];
}

// Frame counts of each call: one long call, calls that split the library's mixing steps.
foreach ([[100000], [5000, 2047, 70001]] as $counts) {
    foreach ([[ALC_FLOAT_SOFT, 'wav', true], [ALC_SHORT_SOFT, 'flac', false]] as [$type, $ext, $float]) {
        $scene = scene(44100, $type);
        $e = sondrix_encoder_open("$dir/scene.$ext", $ext, 44100, 2, $type);
        foreach ($counts as $n) {
            sondrix_device_render_to($scene[0], $e, $n) or die('render_to');
        }
        sondrix_encoder_close($e);
        $scene = scene(44100, $type);
        $direct = '';
        foreach ($counts as $n) {
            $direct .= sondrix_device_render($scene[0], $n);
        }
        $file = read_all(sondrix_decoder_open("$dir/scene.$ext", $float));
        printf("%-5s %-18s %s, sox counts %d frames\n", $ext, implode('+', $counts),
               $file === $direct ? 'the bytes of sondrix_device_render' : 'DIFFERENT BYTES', sox_info("$dir/scene.$ext")['frames']);
    }
}

// 16-bit into MP3, which is fed floats: heard as the render (both channels, interleaved),
// shifted by the codec's delay.
$scene = scene(44100, ALC_SHORT_SOFT);
$e = sondrix_encoder_open("$dir/scene.mp3", 'mp3', 44100, 2, ALC_SHORT_SOFT);
sondrix_device_render_to($scene[0], $e, 44100);
sondrix_encoder_close($e);
$scene = scene(44100, ALC_SHORT_SOFT);
$direct = samples(sondrix_device_render($scene[0], 44100), false);
echo 'mp3: correlation with the render ', best_correlation(samples(sox_raw("$dir/scene.mp3"), false), $direct, 1, 4800, 2) > 0.95 ? 'above 0.95' : 'LOW', "\n";

// A minute at 8000 Hz: its render would be a 1.9 MB string; through the encoder memory stays flat.
$scene = scene(8000, ALC_SHORT_SOFT);
$e = sondrix_encoder_open("$dir/long.flac", 'flac', 8000, 2, ALC_SHORT_SOFT);
sondrix_device_render_to($scene[0], $e, 8000);
memory_reset_peak_usage();
$before = memory_get_usage();
sondrix_device_render_to($scene[0], $e, 60 * 8000);
$peak = memory_get_peak_usage() - $before;
sondrix_encoder_close($e);
echo 'a minute: ', sox_info("$dir/long.flac")['frames'], ' frames, request memory ', $peak < 256 * 1024 ? 'below 256 KiB' : "$peak bytes", " above the start\n";
remove_tree($dir);
?>
--EXPECT--
wav   100000             the bytes of sondrix_device_render, sox counts 100000 frames
flac  100000             the bytes of sondrix_device_render, sox counts 100000 frames
wav   5000+2047+70001    the bytes of sondrix_device_render, sox counts 77048 frames
flac  5000+2047+70001    the bytes of sondrix_device_render, sox counts 77048 frames
mp3: correlation with the render above 0.95
a minute: 488000 frames, request memory below 256 KiB above the start
