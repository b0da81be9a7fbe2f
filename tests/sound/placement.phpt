--TEST--
Rendered sound: a mono source is placed left or right of the listener, relative to its position and facing
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/scene.inc';

$sides = function (array $m): string {
    return sprintf('L %.4f R %.4f', $m['left'], $m['right']);
};
$right = fn(array $m) => $m['right'] > 0.01 && $m['right'] > 10 * $m['left'];
$left = fn(array $m) => $m['left'] > 0.01 && $m['left'] > 10 * $m['right'];

$play_at = function (array $position, ?callable $listener = null, bool $relative = false) {
    return render(function ($run) use ($position, $listener, $relative) {
        $s = tone_source();
        sondrix_source_set($s, AL_LOOPING, true);
        sondrix_source_set($s, AL_SOURCE_RELATIVE, $relative ? AL_TRUE : AL_FALSE);
        sondrix_source_set($s, AL_POSITION, $position);
        if ($listener) {
            $listener();
        }
        sondrix_source_play($s);
        $run(0.3);
    });
};

$m = $play_at([2, 0, 0]);
show('x=+2 is on the right', $right($m), $sides($m));
$m = $play_at([-2, 0, 0]);
show('x=-2 is on the left', $left($m), $sides($m));
$m = $play_at([2, 0, 0], fn() => sondrix_listener_set(AL_ORIENTATION, [0, 0, 1, 0, 1, 0]));
show('a listener turned round hears x=+2 on the left', $left($m), $sides($m));
$m = $play_at([2, 0, 0], fn() => sondrix_listener_set(AL_POSITION, [4, 0, 0]));
show('a listener moved past x=+2 hears it on the left', $left($m), $sides($m));
$m = $play_at([2, 0, 0], fn() => sondrix_listener_set(AL_POSITION, [10, 0, 0]), true);
show('a relative source at +2 follows the listener', $right($m), $sides($m));
$m = $play_at([0, 0, -2]);
show('in front it is on both sides alike', abs($m['left'] - $m['right']) < 0.1 * $m['left'], $sides($m));
?>
--EXPECT--
x=+2 is on the right                                     ok
x=-2 is on the left                                      ok
a listener turned round hears x=+2 on the left           ok
a listener moved past x=+2 hears it on the left          ok
a relative source at +2 follows the listener             ok
in front it is on both sides alike                       ok
