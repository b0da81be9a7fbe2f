--TEST--
Thread-safe PHP: eight threads at once, each rendering a scene of its own through its own loopback device while one keeps switching between two contexts, give every thread the bytes of its scene rendered alone, and of its file written and read back, request after request
--SKIPIF--
<?php if (!getenv('SONDRIX_ZTS')) die('skip needs a thread-safe PHP: scripts/test --zts builds one'); ?>
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
// SONDRIX_ZTS: the folder of scripts/zts, with the embedding program and a php.ini that
// loads the module built against that engine.
$zts = getenv('SONDRIX_ZTS');
$scene = __DIR__ . '/scene.inc';   // a request's script (run-tests takes *.php under tests/ for its own)
$run = function (int $threads, int $requests, int $first = 0) use ($zts, $scene): array {
    exec(implode(' ', array_map('escapeshellarg', ["$zts/threads", "$zts/php.ini", $scene, $threads, $requests, $first])) . ' 2>&1',
         $lines, $status);
    return [$status, $lines];
};
$threads = 8;
$requests = (int) (getenv('SONDRIX_THREAD_REQUESTS') ?: 250);

// Each thread's scene rendered alone, in a thread of its own.
$alone = [];
for ($t = 0; $t < $threads; $t++) {
    [$status, $lines] = $run(1, 1, $t);
    [, , $alone[$t], $wrong, $file[$t]] = explode(' ', $lines[0] ?? '- - none 0 none');
    if ($status !== 0 || $wrong !== '0') {
        echo "thread $t alone: exit $status, ", implode(' | ', $lines), "\n";
    }
}
echo 'scenes of their own: ', count(array_unique($alone)) === $threads ? 'yes' : 'no', "\n";

[$status, $lines] = $run($threads, $requests);
$seen = $same = $listeners = $files = 0;
$other = [];
foreach ($lines as $line) {
    if (!preg_match('/^(\d+) (\d+) ([0-9a-f]{32}) (\d+) ([0-9a-f]{32})$/', $line, $m)) {
        $other[] = $line;
        continue;
    }
    $seen++;
    $same += $m[3] === $alone[(int) $m[1]];
    $listeners += $m[4] === '0';
    $files += $m[5] === $file[(int) $m[1]];
}
printf("exit %d; %s requests answered of %d\n", $status, $seen === $threads * $requests ? 'all' : $seen, $threads * $requests);
echo 'the bytes of its scene alone: ', $same === $seen ? 'every one' : ($seen - $same) . ' differ', "\n";
echo 'each context its own listener: ', $listeners === $seen ? 'every time' : ($seen - $listeners) . ' wrong', "\n";
echo 'through a FLAC in memory and back: ', $files === $seen ? 'the samples alone gave' : ($seen - $files) . ' differ', "\n";
echo 'anything else printed: ', $other ? implode(' | ', array_slice($other, 0, 5)) : 'nothing', "\n";
?>
--EXPECT--
scenes of their own: yes
exit 0; all requests answered of 2000
the bytes of its scene alone: every one
each context its own listener: every time
through a FLAC in memory and back: the samples alone gave
anything else printed: nothing
