--TEST--
Every way a request ends: with everything open, in any order of release, on exit and on a fatal error
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
$prelude = <<<'PHP'
$d = sondrix_device_open();
$c = sondrix_context_create($d);
sondrix_context_current($c);
$b = sondrix_buffer_create();
sondrix_buffer_data($b, AL_FORMAT_MONO16, str_repeat("\0\x20", 22050), 22050);
$s = sondrix_source_create();
sondrix_source_set($s, AL_BUFFER, $b);
sondrix_source_set($s, AL_LOOPING, true);
sondrix_source_play($s);
PHP;
$scenes = [
    'everything open, a source playing' => '',
    'a device whose context was destroyed' => 'sondrix_context_destroy($c);',
    'a context whose device was closed' => 'sondrix_device_close($d);',
    'a buffer released while attached' => 'sondrix_buffer_destroy($b);',
    'a playing source released' => 'sondrix_source_destroy($s);',
    'released in creation order' => 'sondrix_device_close($d); sondrix_context_destroy($c); sondrix_buffer_destroy($b); sondrix_source_destroy($s);',
    'dropped in creation order' => 'unset($d, $c, $b, $s);',
    'a second device opened after' => '$d2 = sondrix_device_open(); $c2 = sondrix_context_create($d2); sondrix_context_current($c2); $s2 = sondrix_source_create();',
    'handles in an object graph and a cycle' => '$o = new stdClass; $o->self = $o; $o->all = [$d, $c, $b, $s];',
    'exit in the middle' => 'exit(3);',
    'an uncaught exception' => 'throw new RuntimeException("boom");',
    'a fatal error' => 'ini_set("memory_limit", "4M"); $x = str_repeat("x", 8 << 20);',
];
foreach ($scenes as $what => $code) {
    $process = proc_open([PHP_BINARY, '-n', '-d', "extension=$module", '-d', 'display_errors=0', '-d', 'log_errors=0',
                          '-r', $prelude . $code . ' usleep(20000); echo "ran";'],
                         [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes, null, child_env(['ALSOFT_DRIVERS' => 'null']));
    $out = stream_get_contents($pipes[1]);
    $err = stream_get_contents($pipes[2]);
    $status = proc_close($process);
    printf("%-40s exit %d%s%s\n", $what, $status, $out === 'ran' ? ', ran to the end' : '',
        $err === '' ? '' : ", stderr: " . trim($err));
}
?>
--EXPECT--
everything open, a source playing        exit 0, ran to the end
a device whose context was destroyed     exit 0, ran to the end
a context whose device was closed        exit 0, ran to the end
a buffer released while attached         exit 0, ran to the end
a playing source released                exit 0, ran to the end
released in creation order               exit 0, ran to the end
dropped in creation order                exit 0, ran to the end
a second device opened after             exit 0, ran to the end
handles in an object graph and a cycle   exit 0, ran to the end
exit in the middle                       exit 3
an uncaught exception                    exit 255
a fatal error                            exit 255
