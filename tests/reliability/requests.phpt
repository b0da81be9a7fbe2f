--TEST--
1,000 requests in one php-cgi process: library calls balance, RSS and open descriptors stay steady
--SKIPIF--
<?php
require_once __DIR__ . '/../helpers.inc';
if (!php_cgi()) die('skip php-cgi is missing');
if (!is_file(__DIR__ . '/../recorder/lib/libopenal.so.1')) die('skip call recorder not built');
?>
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
$requests = getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN') ? 50 : 1000;
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
$dir = sys_get_temp_dir() . '/sondrix-requests-' . getmypid();
mkdir($dir);
$log = "$dir/log";
file_put_contents("$dir/request.php", <<<PHP
<?php
\$d = sondrix_device_open();
\$c = sondrix_context_create(\$d);
sondrix_context_current(\$c);
for (\$i = 0; \$i < 4; \$i++) {
    \$b = sondrix_buffer_create();
    sondrix_buffer_data(\$b, AL_FORMAT_MONO8, str_repeat("\\x80", 4096), 8000);
    \$s[\$i] = sondrix_source_create();
    sondrix_source_set(\$s[\$i], AL_BUFFER, \$b);
    sondrix_source_play(\$s[\$i]);
}
sondrix_source_destroy(\$s[0]);     // one released, the rest left to the end of the request
preg_match('/VmRSS:\\s+(\\d+)/', file_get_contents('/proc/self/status'), \$m);
file_put_contents('$log', \$m[1] . ' ' . count(scandir('/proc/self/fd')) . "\\n", FILE_APPEND);
PHP);

$env = ['ALSOFT_DRIVERS' => 'null', 'SONDRIX_RECORD' => 'summary',
        'LD_LIBRARY_PATH' => realpath(__DIR__ . '/../recorder/lib')];
// Under the sanitizers freed memory waits in a quarantine before it is reused: a small one
// fills within the first tenth, so that what grows after it is memory kept. (OpenAL Soft
// 1.25 passes some 3 MB through it with each device.)
if (getenv('ASAN_OPTIONS') !== false) {
    $env['ASAN_OPTIONS'] = getenv('ASAN_OPTIONS') . ':quarantine_size_mb=16';
}
// From PHP 8.5 OPcache is part of the engine, and on in php-cgi even with -n: its own
// descriptors come and go with its cache, which is not what this counts.
$process = proc_open([php_cgi(), '-n', '-d', 'opcache.enable=0', '-d', "extension=$module", '-q', '-T', (string) $requests,
                      "$dir/request.php"], [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes, $dir, child_env($env));
stream_get_contents($pipes[1]);
$err = stream_get_contents($pipes[2]);
$status = proc_close($process);
$err = preg_replace('/^Elapsed time: .*\n/m', '', $err); // php-cgi -T reports its timing

$rows = array_map(fn($l) => array_map('intval', explode(' ', $l)), file($log, FILE_IGNORE_NEW_LINES));
$tenth = $rows[intdiv(count($rows), 10)];
$last = end($rows);
printf("exit %d, %s requests logged\n", $status, count($rows) === $requests ? 'all' : count($rows));
echo preg_replace('/\d+\/\d+/', 'N/N', trim($err)), "\n";
preg_match_all('/(\d+)\/(\d+)/', $err, $pairs, PREG_SET_ORDER);
echo 'balanced: ', count($pairs) === 4 && array_filter($pairs, fn($p) => $p[1] !== $p[2] || $p[1] < $requests) === []
    ? 'yes' : 'no', "\n";
printf("RSS growth after the first tenth under 4 MiB: %s\n", $last[0] - $tenth[0] < 4096 ? 'yes' : "no, {$tenth[0]} -> {$last[0]} KiB");
printf("open descriptors steady: %s\n", $last[1] === $tenth[1] ? 'yes' : "no, {$tenth[1]} -> {$last[1]}");
if (getenv('SONDRIX_FIGURES')) {
    fprintf(STDERR, "%s; RSS %d -> %d KiB at request %d and %d; fds %d -> %d\n", trim($err), $rows[0][0],
        $last[0], intdiv(count($rows), 10), count($rows), $tenth[1], $last[1]);
}
array_map('unlink', glob("$dir/*"));
rmdir($dir);
?>
--EXPECT--
exit 0, all requests logged
balance: devices N/N contexts N/N buffers N/N sources N/N
balanced: yes
RSS growth after the first tenth under 4 MiB: yes
open descriptors steady: yes
