--TEST--
Rendered sound: with HRTF a source at the right reaches both ears, the left later and weaker; without it the left ear is silent
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/scene.inc';

// A burst of noise, the same every run: cross-correlating the ears finds the delay.
mt_srand(7);
$noise = '';
for ($i = 0; $i < RATE / 5; $i++) {
    $noise .= pack('v', mt_rand(-8000, 8000) & 0xFFFF);
}
$at_right = function (array $attributes) use ($noise, &$status) {
    return render_channels(function ($run, $device) use ($noise, &$status) {
        $status = sondrix_device_get($device, ALC_HRTF_STATUS_SOFT);
        $s = pcm_source($noise);
        sondrix_source_set($s, AL_POSITION, [2, 0, 0]);
        sondrix_source_play($s);
        $run(0.25);
    }, $attributes, ALC_FLOAT_SOFT);
};
$rms = fn(array $x) => sqrt(array_sum(array_map(fn($v) => $v * $v, $x)) / count($x));
// The lag, in frames, at which the left ear best matches the right: positive when it is later.
$lag = function (array $l, array $r): int {
    $best = 0;
    $best_sum = -INF;
    $n = count($l);
    for ($k = -60; $k <= 60; $k++) {
        $sum = 0.0;
        for ($i = max(0, $k); $i < min($n, $n + $k); $i += 2) {
            $sum += $l[$i] * $r[$i - $k];
        }
        if ($sum > $best_sum) {
            [$best, $best_sum] = [$k, $sum];
        }
    }
    return $best;
};

[$l, $r] = $at_right([ALC_HRTF_SOFT => true]);
$ild = decibels($rms($r) / $rms($l));
$itd = $lag($l, $r) / RATE * 1000;
show('HRTF is on when asked for', $status === ALC_HRTF_ENABLED_SOFT, "status $status");
show('with HRTF the right ear is 10 to 20 dB louder', $ild > 10 && $ild < 20, sprintf('%.1f dB', $ild));
show('and the left ear hears it 0.5 to 0.9 ms later', $itd > 0.5 && $itd < 0.9, sprintf('%.2f ms', $itd));

[$l2, $r2] = $at_right([ALC_HRTF_SOFT => true]);
show('the same binaural scene renders the same samples', $l2 === $l && $r2 === $r, '');

[$l, $r] = $at_right([ALC_HRTF_SOFT => false]);
show('HRTF is off when refused', $status === ALC_HRTF_DISABLED_SOFT, "status $status");
// Silence as the library makes it: exactly 0 in 1.19, some -150 dB since.
$silent = by_library(['1.19' => 0.0], 1e-6);
show('without HRTF the left ear is silent', $rms($r) > 0.05 && max(array_map('abs', $l)) <= $silent,
    sprintf('L %.6f R %.4f', $rms($l), $rms($r)));

// A rate that the built-in HRTF does not have: refused for its format in 1.19, resampled since.
$d = sondrix_device_open_loopback(22050);
$c = sondrix_context_create($d, [ALC_HRTF_SOFT => true]);
show('at 22050 Hz HRTF is as the library decides',
    library_decides(sondrix_device_get($d, ALC_HRTF_STATUS_SOFT), ['1.19' => ALC_HRTF_UNSUPPORTED_FORMAT_SOFT, '1.24' => ALC_HRTF_ENABLED_SOFT],
        fn($status) => in_array($status, [ALC_HRTF_UNSUPPORTED_FORMAT_SOFT, ALC_HRTF_ENABLED_SOFT], true)),
    'status ' . sondrix_device_get($d, ALC_HRTF_STATUS_SOFT));

// Reset turns it on and off between two renders of one device.
$d = sondrix_device_open_loopback(RATE, ALC_STEREO_SOFT, ALC_FLOAT_SOFT);
$c = sondrix_context_create($d);
sondrix_context_current($c);
$s = pcm_source($noise);
sondrix_source_set($s, AL_POSITION, [2, 0, 0]);
sondrix_source_set($s, AL_LOOPING, true);
sondrix_source_play($s);
$left = function () use ($d) {
    $f = unpack('g*', sondrix_device_render($d, 4410));
    return max(array_map('abs', array_filter($f, fn($k) => $k & 1, ARRAY_FILTER_USE_KEY)));
};
$before = $left();
$on = sondrix_device_reset($d, [ALC_HRTF_SOFT => true]);
$after = $left();
sondrix_device_reset($d, [ALC_HRTF_SOFT => false]);
$off = $left();
show('reset switches HRTF on and off between renders', $on && $before <= $silent && $after > 0.01 && $off <= $silent,
    sprintf('left ear peak %.4f, %.4f, %.4f', $before, $after, $off));
?>
--EXPECT--
HRTF is on when asked for                                ok
with HRTF the right ear is 10 to 20 dB louder            ok
and the left ear hears it 0.5 to 0.9 ms later            ok
the same binaural scene renders the same samples         ok
HRTF is off when refused                                 ok
without HRTF the left ear is silent                      ok
at 22050 Hz HRTF is as the library decides               ok
reset switches HRTF on and off between renders           ok
