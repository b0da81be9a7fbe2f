--TEST--
The PECL archive is whole: made from package.xml, it builds with phpize, installs into a prefix and loads from there, and its own tests pass under make test and pecl run-tests, leaving nothing behind
--SKIPIF--
<?php
if (!is_file(__DIR__ . '/../../scripts/pecl-archive')) die('skip needs the repository: the archive is made from it');
foreach (['pecl', 'phpize', 'php-config'] as $tool) {
    if (trim((string) shell_exec('command -v ' . $tool)) === '') die("skip $tool is missing");
}
if (getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN')) die('skip a whole build under memcheck');
?>
--FILE--
<?php
require __DIR__ . '/packaging.inc';
$root = realpath(__DIR__ . '/../..');
$scratch = scratch_dir('archive');
$jobs = max(2, (int) trim((string) shell_exec('nproc')));

[$status, $out] = sh(escapeshellarg("$root/scripts/pecl-archive") . ' ' . escapeshellarg($scratch), $scratch);
echo 'archive: ', $status === 0 ? basename($out) : $out, "\n";
sh('tar xzf sondrix-0.4.0.tgz', $scratch, $scratch);
$src = "$scratch/sondrix-0.4.0";
[$status, $out] = sh('phpize && ./configure --enable-sondrix && make -j' . $jobs, $scratch, $src);
echo 'phpize, configure, make: ', $status === 0 ? 'built' : $out, "\n";

// Installed into a prefix, as a package build would, and loaded from there.
[$status, $out] = sh('make install INSTALL_ROOT=' . escapeshellarg("$scratch/prefix"), $scratch, $src);
$dir = "$scratch/prefix" . trim((string) shell_exec('php-config --extension-dir'));
echo 'installed: ', implode(' ', tree("$scratch/prefix")) === '' ? $out : implode(' ', array_filter(tree($dir))), "\n";
[$status, $out] = sh('php -n -d extension_dir=' . escapeshellarg($dir) . ' -d extension=sondrix'
    . ' -r ' . escapeshellarg('echo phpversion("Sondrix functions"), " ", count(get_extension_funcs("Sondrix functions"));'), $scratch);
echo "loads from the prefix: $out\n";

// The archive's own tests, the two ways PECL users run them: every one passes, or skips
// with a one-line reason because it needs the repository. Without the slow tests (-x):
// the two that take 2 GiB at once would meet the outer run's own.
$before = tree($src);
$runs = [
    'make test' => ['make test', ['NO_INTERACTION' => '1', 'TESTS' => "-x -j$jobs -q --no-color --no-progress"]],
    // PEAR sets report_memleaks for every test, which PHP 8.5 deprecates on stderr while
    // it starts, before any setting can hide that, and pecl compares stderr too, where
    // Debian sid's libFLAC (built with its debug output) writes reading a cut file: the
    // tests run on a php whose output leaves those lines out.
    'pecl run-tests' => ['pecl -d php_bin=' . escapeshellarg("$scratch/php") . ' run-tests -r -i '
                         . escapeshellarg('-d extension=' . "$src/modules/sondrix.so") . ' tests', ['SKIP_SLOW_TESTS' => '1']],
];
file_put_contents("$scratch/php", '#!/bin/sh' . "\n" . '{ ' . escapeshellarg(PHP_BINARY) . ' "$@" 2>&1; echo $? > "$0.$$"; } | perl -0777 -pe '
    . escapeshellarg("s/^PHP Deprecated:  PHP Startup: Directive 'report_memleaks' is deprecated.*\\n//mg;"
                     . ' s/(Rewinding, seeking necessary|Bitreader was \\d+ bytes short)\\n//g') . "\n"
    . 'status=$(cat "$0.$$"); rm -f "$0.$$"; exit "$status"' . "\n");
chmod("$scratch/php", 0755);
foreach ($runs as $what => [$command, $env]) {
    [$status, $out] = sh($command, $scratch, $src, $env);
    preg_match_all('/^(?:\e\[[\d;]*m)?(PASS|FAIL|SKIP|BORK|LEAK|WARN)(?:\e\[0m)? .*?\[?(tests\/[\w\/]+\.phpt)\]?(?:.*reason: (.*)|\(reason: (.*)\))?$/m',
                   $out, $results, PREG_SET_ORDER);
    $counts = array_count_values(array_column($results, 1));
    $skips = [];
    foreach ($results as $r) {
        if ($r[1] === 'SKIP') {
            $reason = trim(($r[3] ?? '') ?: ($r[4] ?? ''));
            if (str_starts_with($reason, 'platform: ')) {
                continue;  // what the platform itself prevents, as the suite's own run counts it
            }
            $skips[] = basename($r[2]) . ' (' . (substr_count($reason, ')') > substr_count($reason, '(') ? substr($reason, 0, -1) : $reason) . ')';
        } elseif ($r[1] !== 'PASS') {
            echo "$what: $r[1] $r[2]\n", @file_get_contents($src . '/' . substr($r[2], 0, -5) . '.diff');
        }
    }
    sort($skips);
    // A test with no result line of its own: which, and what the run said of it.
    $reported = array_column($results, 2);
    foreach (glob("$src/tests/*/*.phpt") as $test) {
        $name = substr($test, strlen("$src/"));
        if (!in_array($name, $reported, true)) {
            echo "$what: no result for $name: ", json_encode(preg_grep('/' . preg_quote(basename($test), '/') . '/', explode("\n", $out))), "\n";
        }
    }
    $failed = count($results) - ($counts['PASS'] ?? 0) - ($counts['SKIP'] ?? 0);
    printf("%s: %s, %d failed, skipped %s\n", $what, count($results) === count(glob("$src/tests/*/*.phpt")) && $failed === 0
           ? 'every other test passed' : ($counts['PASS'] ?? 0) . ' passed of ' . count(glob("$src/tests/*/*.phpt")), $failed,
           $skips ? implode(', ', $skips) : 'none');
    if (!$results) {
        echo $out, "\n";
    }
}
// Nothing left in the archive's folders but what the build made (the call recorder that
// make test builds, pecl's log), and nothing in the home and the temporary folder the
// tests had.
$left = array_filter(array_diff(tree($src), $before, ['tests/recorder/lib', 'tests/recorder/lib/libopenal.so.1', 'run-tests.log']),
                     fn($f) => !str_starts_with($f, 'modules/'));
echo 'left in the archive: ', $left ? implode(' ', $left) : 'nothing', "\n";
// A PulseAudio client, where one is installed, keeps its runtime folder and cookie in the
// home it is given: the sound system's, taken away as the tests' own scratch is.
remove_tree("$scratch/home/pulse");
remove_tree("$scratch/home/.config/pulse");
@rmdir("$scratch/home/.config");
echo 'left in its home and temporary folder: ', ($t = array_merge(tree("$scratch/home"), tree("$scratch/tmp"))) ? implode(' ', $t) : 'nothing', "\n";
remove_tree($scratch);
?>
--EXPECT--
archive: sondrix-0.4.0.tgz
phpize, configure, make: built
installed: sondrix.so
loads from the prefix: 0.4.0 74
make test: every other test passed, 0 failed, skipped archive.phpt (needs the repository: the archive is made from it), install.phpt (needs the repository: scripts/install is not in the PECL archive), oversize.phpt (2 GiB at once, left out where slow tests are (run-tests -x)), package.phpt (needs the repository: composer.json is not in the PECL archive), render_largest.phpt (2 GiB at once, left out where slow tests are (run-tests -x)), rf64.phpt (4 GiB written, left out where slow tests are (run-tests -x)), threads.phpt (needs a thread-safe PHP: scripts/test --zts builds one)
pecl run-tests: every other test passed, 0 failed, skipped archive.phpt (needs the repository: the archive is made from it), install.phpt (needs the repository: scripts/install is not in the PECL archive), oversize.phpt (2 GiB at once, left out where slow tests are (run-tests -x)), package.phpt (needs the repository: composer.json is not in the PECL archive), render_largest.phpt (2 GiB at once, left out where slow tests are (run-tests -x)), rf64.phpt (4 GiB written, left out where slow tests are (run-tests -x)), threads.phpt (needs a thread-safe PHP: scripts/test --zts builds one)
left in the archive: nothing
left in its home and temporary folder: nothing
