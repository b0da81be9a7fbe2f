--TEST--
A stream wrapper whose code ends the decoder or encoder it is reading or writing for, or the device rendering into it: the call under way finishes, the handle is ended, and the file is whole
--ENV--
ALSOFT_DRIVERS=null
--SKIPIF--
<?php if (!trim((string) shell_exec('command -v sox'))) die('skip sox not installed'); ?>
--FILE--
<?php
require __DIR__ . '/files.inc';
$dir = scratch_dir('wrapper-ends');

// A file through which every call also runs the script's $hook once.
class Hooked
{
    public static ?Closure $hook = null;
    public $context;
    private $f;
    public function stream_open(string $path, string $mode, int $options, ?string &$opened): bool
    {
        $this->f = fopen(substr($path, strlen('hooked://')), $mode);
        return (bool) $this->f;
    }
    private function hook(): void
    {
        if ($hook = self::$hook) {
            self::$hook = null;
            $hook();
        }
    }
    public function stream_write(string $data): int { $this->hook(); return fwrite($this->f, $data); }
    public function stream_read(int $count): string { $this->hook(); return fread($this->f, $count); }
    public function stream_seek(int $offset, int $whence): bool { return fseek($this->f, $offset, $whence) === 0; }
    public function stream_tell(): int { return ftell($this->f); }
    public function stream_eof(): bool { return feof($this->f); }
    public function stream_flush(): bool { return fflush($this->f); }
}
stream_wrapper_register('hooked', Hooked::class);
$pcm = str_repeat(pack('s2', 1000, -1000), 8000);

$e = sondrix_encoder_open("hooked://$dir/closed.wav", 'wav', 8000, 2, ALC_SHORT_SOFT);
Hooked::$hook = function () use (&$e) { var_dump(sondrix_encoder_close($e)); };
attempt(fn() => sondrix_encoder_write($e, $pcm));
attempt(fn() => sondrix_encoder_write($e, $pcm));
echo 'written file: ', json_encode(sox_info("$dir/closed.wav")), "\n";

$d = sondrix_decoder_open("hooked://$dir/closed.wav");
Hooked::$hook = function () use (&$d) { var_dump(sondrix_decoder_close($d)); };
attempt(fn() => strlen(sondrix_decoder_read($d, 100000)));
attempt(fn() => sondrix_decoder_read($d, 10));

// A render of one chunk finishes as a write does; a longer one stops after the chunk whose
// write ended a handle or threw.
$d = sondrix_device_open_loopback(8000, ALC_STEREO_SOFT, ALC_SHORT_SOFT);
$c = sondrix_context_create($d);
$hooks = [
    'closes the encoder' => fn(&$e, &$d) => var_dump(sondrix_encoder_close($e)),
    'closes the device' => function (&$e, &$d) { unset($GLOBALS['c']); var_dump(sondrix_device_close($d)); },
    'throws' => fn(&$e, &$d) => throw new RuntimeException('from the wrapper'),
];
foreach ($hooks as $what => $hook) {
    foreach ([100, 40000] as $frames) {
        if (!is_resource($d) || get_resource_type($d) !== 'Sondrix(Device)') {
            $d = sondrix_device_open_loopback(8000, ALC_STEREO_SOFT, ALC_SHORT_SOFT);
            $c = sondrix_context_create($d);
        }
        $e = sondrix_encoder_open("hooked://$dir/render.wav", 'wav', 8000, 2, ALC_SHORT_SOFT);
        Hooked::$hook = function () use ($hook, &$e, &$d) { $hook($e, $d); };
        echo "$what, $frames frames: ";
        attempt(fn() => sondrix_device_render_to($d, $e, $frames));
        $whole = get_resource_type($e) !== 'Sondrix(Encoder)' || @sondrix_encoder_close($e);
        echo $whole ? '  file: ' . sox_info("$dir/render.wav")['frames'] . " frames\n" : "  its close: the file is cut short\n";
    }
}

// The same call made again from the wrapper's code, then the handle closed: the nested
// call is refused (libsndfile and the stream are in the middle of the outer one), the
// close waits for the outer call, which finishes, and the handle is ended after it.
echo "-- nested calls, then the close\n";
$outcome = function (callable $call) {
    try {
        $result = $call();
        return is_string($result) ? strlen($result) . ' bytes' : json_encode($result);
    } catch (Throwable $e) {
        return get_class($e) . ': ' . $e->getMessage();
    }
};
$nest = function (string $what, callable $nested, callable $close, callable $outer, callable $next) use ($outcome) {
    Hooked::$hook = function () use ($what, $nested, $close, $outcome) {
        $result = $outcome($nested);
        echo "$what: the nested call $result, the close ", json_encode($close()), "\n";
    };
    $outer = $outcome($outer);
    echo "  the outer call $outer\n  then: ", $outcome($next), "\n";
};
$e = sondrix_encoder_open("hooked://$dir/nested.wav", 'wav', 8000, 2, ALC_SHORT_SOFT);
$nest('write', fn() => sondrix_encoder_write($e, $pcm), fn() => sondrix_encoder_close($e),
      fn() => sondrix_encoder_write($e, $pcm), fn() => sondrix_encoder_write($e, $pcm));
echo '  the file opens: ', json_encode(sox_info("$dir/nested.wav")['rate'] === 8000), "\n";
foreach (['read' => fn($d) => sondrix_decoder_read($d, 3000), 'seek' => fn($d) => sondrix_decoder_seek($d, 5000)] as $how => $call) {
    $d = sondrix_decoder_open("hooked://$dir/closed.wav");
    $nest($how, fn() => $call($d), fn() => sondrix_decoder_close($d), fn() => sondrix_decoder_read($d, 100000),
          fn() => sondrix_decoder_read($d, 10));
}
$d = sondrix_device_open_loopback(8000, ALC_STEREO_SOFT, ALC_SHORT_SOFT);
$c = sondrix_context_create($d);
foreach ([100, 40000] as $frames) {
    $e = sondrix_encoder_open("hooked://$dir/render.wav", 'wav', 8000, 2, ALC_SHORT_SOFT);
    $nest("render of $frames frames", fn() => sondrix_device_render_to($d, $e, 50), fn() => sondrix_encoder_close($e),
          fn() => sondrix_device_render_to($d, $e, $frames), fn() => sondrix_encoder_write($e, $pcm));
}

remove_tree($dir);
?>
--EXPECTF--
bool(true)
bool(true)
TypeError: sondrix_encoder_write(): supplied resource is not a valid Sondrix(Encoder) resource
written file: {"rate":8000,"channels":2,"frames":8000,"encoding":"Signed Integer PCM","bits":16}
bool(true)
int(32000)
TypeError: sondrix_decoder_read(): supplied resource is not a valid Sondrix(Decoder) resource
closes the encoder, 100 frames: bool(true)
bool(true)
  file: 100 frames
closes the encoder, 40000 frames: bool(true)
TypeError: sondrix_device_render_to(): supplied resource is not a valid Sondrix(Encoder) resource
  file: 16384 frames
closes the device, 100 frames: bool(true)
bool(true)
  file: 100 frames
closes the device, 40000 frames: bool(true)
TypeError: sondrix_device_render_to(): supplied resource is not a valid Sondrix(Device) resource
  file: 16384 frames
throws, 100 frames: RuntimeException: from the wrapper
  its close: the file is cut short
throws, 40000 frames: RuntimeException: from the wrapper
  its close: the file is cut short
-- nested calls, then the close

Warning: sondrix_encoder_write(): Unable to write file. in %s on line %d
write: the nested call false, the close true
  the outer call true
  then: TypeError: sondrix_encoder_write(): supplied resource is not a valid Sondrix(Encoder) resource
  the file opens: true

Warning: sondrix_decoder_read(): Unable to read file. in %s on line %d
read: the nested call false, the close true
  the outer call 32000 bytes
  then: TypeError: sondrix_decoder_read(): supplied resource is not a valid Sondrix(Decoder) resource

Warning: sondrix_decoder_seek(): Unable to seek. in %s on line %d
seek: the nested call false, the close true
  the outer call 32000 bytes
  then: TypeError: sondrix_decoder_read(): supplied resource is not a valid Sondrix(Decoder) resource

Warning: sondrix_device_render_to(): Unable to write file. in %s on line %d
render of 100 frames: the nested call false, the close true
  the outer call true
  then: TypeError: sondrix_encoder_write(): supplied resource is not a valid Sondrix(Encoder) resource

Warning: sondrix_device_render_to(): Unable to write file. in %s on line %d
render of 40000 frames: the nested call false, the close true
  the outer call TypeError: sondrix_device_render_to(): supplied resource is not a valid Sondrix(Encoder) resource
  then: TypeError: sondrix_encoder_write(): supplied resource is not a valid Sondrix(Encoder) resource