--TEST--
A stream wrapper whose code ends the decoder or encoder it is reading or writing for: the call under way finishes, the handle is ended, and the file is whole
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

remove_tree($dir);
?>
--EXPECT--
bool(true)
bool(true)
TypeError: sondrix_encoder_write(): supplied resource is not a valid Sondrix(Encoder) resource
written file: {"rate":8000,"channels":2,"frames":8000,"encoding":"Signed Integer PCM","bits":16}
bool(true)
int(32000)
TypeError: sondrix_decoder_read(): supplied resource is not a valid Sondrix(Decoder) resource
