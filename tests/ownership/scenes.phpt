--TEST--
Ownership: every handle reaches its own object, whichever context is current, and never another handle's
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
// Each scene runs in a fresh process: the library hands out the same small names and
// reuses addresses, so what one scene leaves behind must not decide the next.
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
$prelude = <<<'PHP'
function gain($s) { return sondrix_source_get($s, AL_GAIN); }
function show(string $what, $value) { echo $what, ' ', json_encode($value, JSON_PRESERVE_ZERO_FRACTION), "\n"; }
function scene(): array {
    $d = sondrix_device_open(); $c = sondrix_context_create($d); sondrix_context_current($c);
    return [$d, $c];
}
function attempt(callable $f) { try { return $f(); } catch (Throwable $e) { echo get_class($e), ': ', $e->getMessage(), "\n"; } }
PHP;
$scenes = [
    'an error handler releases the source being set, and a new source takes its name' => <<<'PHP'
        [$d, $c] = scene();
        $s = sondrix_source_create();
        set_error_handler(function () use (&$s, &$t) {
            sondrix_source_destroy($s);
            $t = sondrix_source_create();
            sondrix_source_set($t, AL_GAIN, 0.5);
            return true;
        });
        attempt(fn() => sondrix_source_set($s, AL_POSITION, [new stdClass, 5, 7]));
        show('the new source keeps its position', sondrix_source_get($t, AL_POSITION));
        $s = $t;
        attempt(fn() => sondrix_source_set($s, AL_GAIN, new stdClass));
        show('and the next new one its gain', gain($t));
        PHP,
    'an error handler that throws stops the call' => <<<'PHP'
        [$d, $c] = scene();
        $s = sondrix_source_create();
        sondrix_source_set($s, AL_GAIN, 0.25);
        sondrix_listener_set(AL_GAIN, 0.25);
        set_error_handler(function ($no, $msg) { throw new ErrorException($msg); });
        attempt(fn() => sondrix_source_set($s, AL_GAIN, new stdClass));
        attempt(fn() => sondrix_source_set($s, AL_POSITION, [1, new stdClass, 3]));
        attempt(fn() => sondrix_listener_set(AL_GAIN, new stdClass));
        show('gain', gain($s));
        show('position', sondrix_source_get($s, AL_POSITION));
        show('listener gain', sondrix_listener_get(AL_GAIN));
        PHP,
    'an old source of a destroyed context, dropped while a new context is current' => <<<'PHP'
        $d = sondrix_device_open();
        $c1 = sondrix_context_create($d); sondrix_context_current($c1);
        $old = sondrix_source_create();
        sondrix_context_destroy($c1);
        $c2 = sondrix_context_create($d); sondrix_context_current($c2);
        $new = sondrix_source_create();
        sondrix_source_set($new, AL_GAIN, 0.5);
        unset($old);
        show('the new context\'s source', gain($new));
        PHP,
    'a source dropped while another context of its device is current' => <<<'PHP'
        $d = sondrix_device_open();
        $a = sondrix_context_create($d); $b = sondrix_context_create($d);
        sondrix_context_current($a); $sa = sondrix_source_create();
        sondrix_context_current($b); $sb = sondrix_source_create();
        sondrix_source_set($sb, AL_GAIN, 0.5);
        unset($sa);
        show('B\'s source', gain($sb));
        PHP,
    'a buffer of device 1 released while device 2\'s context is current' => <<<'PHP'
        [$d1, $c1] = scene(); $b1 = sondrix_buffer_create();
        [$d2, $c2] = scene(); $b2 = sondrix_buffer_create();
        sondrix_buffer_data($b2, AL_FORMAT_MONO8, str_repeat("\x80", 200), 8000);
        sondrix_buffer_destroy($b1);
        show('device 2\'s buffer, bytes', sondrix_buffer_get($b2, AL_SIZE));
        PHP,
    'a context handle whose device closed, after a new context took its address' => <<<'PHP'
        [$d1, $c1] = scene();
        sondrix_device_close($d1);
        [$d2, $c2] = scene();
        $s = sondrix_source_create();
        sondrix_source_set($s, AL_GAIN, 0.5);
        sondrix_listener_set(AL_GAIN, 0.75);
        show('old handle', [sondrix_context_current($c1), sondrix_context_process($c1), sondrix_context_suspend($c1), sondrix_context_destroy($c1)]);
        show('the new context\'s source', gain($s));
        show('and its listener', sondrix_listener_get(AL_GAIN));
        PHP,
    'handles used while another context is current reach their own objects' => <<<'PHP'
        [$d1, $a] = scene();
        $sa = sondrix_source_create(); $ba = sondrix_buffer_create();
        sondrix_listener_set(AL_GAIN, 0.25);
        [$d2, $b] = scene();
        $sb = sondrix_source_create(); $bb = sondrix_buffer_create();
        sondrix_listener_set(AL_GAIN, 0.5);
        // B is current: every call below goes through A's handles.
        sondrix_source_set($sa, AL_GAIN, 0.75);
        sondrix_source_set($sa, AL_POSITION, [1, 2, 3]);
        sondrix_buffer_data($ba, AL_FORMAT_MONO16, str_repeat("\0\0", 300), 22050);
        sondrix_source_set($sa, AL_BUFFER, $ba);
        sondrix_source_play($sa);
        show('A\'s source', [gain($sa), sondrix_source_get($sa, AL_POSITION), sondrix_source_get($sa, AL_SOURCE_STATE) === AL_PLAYING]);
        show('A\'s buffer', [sondrix_buffer_get($ba, AL_SIZE), sondrix_buffer_get($ba, AL_FREQUENCY)]);
        show('B\'s source and buffer untouched', [gain($sb), sondrix_source_get($sb, AL_POSITION), sondrix_buffer_get($bb, AL_SIZE)]);
        show('B still current: its listener', sondrix_listener_get(AL_GAIN));
        sondrix_source_destroy($sa); sondrix_buffer_destroy($ba);
        show('after releasing A\'s handles, B\'s listener', sondrix_listener_get(AL_GAIN));
        sondrix_context_current($a);
        show('A\'s listener', sondrix_listener_get(AL_GAIN));
        PHP,
    'a buffer of another device is not attached' => <<<'PHP'
        [$d1, $c1] = scene(); $b1 = sondrix_buffer_create();
        sondrix_buffer_data($b1, AL_FORMAT_MONO8, str_repeat("\x80", 100), 8000);
        [$d2, $c2] = scene(); $b2 = sondrix_buffer_create(); $s2 = sondrix_source_create();
        sondrix_buffer_data($b2, AL_FORMAT_MONO8, str_repeat("\x80", 200), 8000);
        sondrix_source_set($s2, AL_BUFFER, $b2);
        show('attach device 1\'s buffer', sondrix_source_set($s2, AL_BUFFER, $b1));
        sondrix_source_play($s2);
        show('the source plays its own', sondrix_source_get($s2, AL_SOURCE_STATE) === AL_PLAYING);
        $other = sondrix_context_create($d2); sondrix_context_current($other);
        show('a buffer of its device, made in another context', sondrix_source_set($s2, AL_BUFFER, sondrix_buffer_create()));
        PHP,
];
foreach ($scenes as $what => $code) {
    echo "== $what\n";
    $process = proc_open([PHP_BINARY, '-n', '-d', "extension=$module", '-d', 'display_errors=1', '-d', 'html_errors=0',
                          '-r', $prelude . $code],
                         [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes, null, child_env(['ALSOFT_DRIVERS' => 'null']));
    echo stream_get_contents($pipes[1]), stream_get_contents($pipes[2]);
    $status = proc_close($process);
    if ($status !== 0) {
        echo "exit $status\n";
    }
}
?>
--EXPECTF--
== an error handler releases the source being set, and a new source takes its name
TypeError: sondrix_source_set(): supplied resource is not a valid Sondrix(Source) resource
the new source keeps its position [0.0,0.0,0.0]
TypeError: sondrix_source_set(): supplied resource is not a valid Sondrix(Source) resource
and the next new one its gain 0.5
== an error handler that throws stops the call
ErrorException: Object of class stdClass could not be converted to float
ErrorException: Object of class stdClass could not be converted to float
ErrorException: Object of class stdClass could not be converted to float
gain 0.25
position [0.0,0.0,0.0]
listener gain 0.25
== an old source of a destroyed context, dropped while a new context is current
the new context's source 0.5
== a source dropped while another context of its device is current
B's source 0.5
== a buffer of device 1 released while device 2's context is current
device 2's buffer, bytes 200
== a context handle whose device closed, after a new context took its address
old handle [true,true,true,true]
the new context's source 0.5
and its listener 0.75
== handles used while another context is current reach their own objects
A's source [0.75,[1.0,2.0,3.0],true]
A's buffer [600,22050]
B's source and buffer untouched [1.0,[0.0,0.0,0.0],0]
B still current: its listener 0.5
after releasing A's handles, B's listener 0.5
A's listener 0.25
== a buffer of another device is not attached

Warning: sondrix_source_set(): Buffer belongs to another device. in Command line code on line %d
attach device 1's buffer false
the source plays its own true
a buffer of its device, made in another context true
