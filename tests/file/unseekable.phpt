--TEST--
Streams that claim seeks they cannot make (a stream wrapper without stream_seek, compress.zlib://, a read filter that changes the length, on a path or on an open stream) are read whole first, as a pipe is: the decoder and sondrix_buffer_load give the same samples as the plain file
--ENV--
ALSOFT_DRIVERS=null
--SKIPIF--
<?php
if (!trim((string) shell_exec('command -v sox'))) die('skip sox not installed');
if (!in_array('compress.zlib', stream_get_wrappers())) die('skip zlib streams missing');
?>
--FILE--
<?php
require __DIR__ . '/files.inc';
$dir = scratch_dir('unseekable');
$d = sondrix_device_open_loopback(48000, ALC_STEREO_SOFT, ALC_FLOAT_SOFT);
$c = sondrix_context_create($d);
sondrix_context_current($c);

// A wrapper that reads and knows its position but cannot seek.
class Forward
{
    public $context;
    private $f;
    public function stream_open(string $path, string $mode, int $options, ?string &$opened): bool
    {
        return (bool) ($this->f = fopen(substr($path, strlen('forward://')), 'rb'));
    }
    public function stream_read(int $count): string|false { return fread($this->f, $count); }
    public function stream_tell(): int { return ftell($this->f); }
    public function stream_eof(): bool { return feof($this->f); }
    public function stream_stat(): array|false { return fstat($this->f); }
}
stream_wrapper_register('forward', Forward::class);

foreach (['wav' => '-b 16', 'flac' => '-b 16', 'ogg' => ''] as $type => $format) {
    $path = sox_make("$dir/sound.$type", 22050, 2, $format, 1.0);
    file_put_contents("$dir/sound.$type.gz", gzencode(file_get_contents($path)));
    file_put_contents("$dir/sound.$type.b64", base64_encode(file_get_contents($path)));
    $plain = read_all(sondrix_decoder_open($path));
    $b = sondrix_buffer_create();
    sondrix_buffer_load($b, $path);
    $loaded = sondrix_buffer_get($b, AL_SIZE);
    // Each source made twice, for the decoder and for the load: a filtered stream cannot go back.
    $filtered = function () use ($dir, $type) {
        $f = fopen("$dir/sound.$type.b64", 'rb');
        stream_filter_append($f, 'convert.base64-decode');
        return $f;
    };
    $sources = [
        'a wrapper without stream_seek' => fn() => "forward://$path",
        'compress.zlib://'              => fn() => "compress.zlib://$dir/sound.$type.gz",
        'php://filter, read'            => fn() => "php://filter/read=convert.base64-decode/resource=$dir/sound.$type.b64",
        'an open stream with filters'   => $filtered,
    ];
    foreach ($sources as $name => $source) {
        $decoder = @sondrix_decoder_open($source());
        $decoded = $decoder ? read_all($decoder) : 'refused: ' . error_get_last()['message'];
        $b = sondrix_buffer_create();
        $load = @sondrix_buffer_load($b, $source());
        printf("%-4s %-30s decoded %s, loaded %s\n", $type, $name, $decoded === $plain ? 'the same' : (str_starts_with($decoded, 'refused') ? $decoded : 'OTHER SAMPLES'),
               $load && sondrix_buffer_get($b, AL_SIZE) === $loaded ? 'the same' : ($load ? 'OTHER SAMPLES' : 'refused: ' . error_get_last()['message']));
    }
}
remove_tree($dir);
?>
--EXPECT--
wav  a wrapper without stream_seek  decoded the same, loaded the same
wav  compress.zlib://               decoded the same, loaded the same
wav  php://filter, read             decoded the same, loaded the same
wav  an open stream with filters    decoded the same, loaded the same
flac a wrapper without stream_seek  decoded the same, loaded the same
flac compress.zlib://               decoded the same, loaded the same
flac php://filter, read             decoded the same, loaded the same
flac an open stream with filters    decoded the same, loaded the same
ogg  a wrapper without stream_seek  decoded the same, loaded the same
ogg  compress.zlib://               decoded the same, loaded the same
ogg  php://filter, read             decoded the same, loaded the same
ogg  an open stream with filters    decoded the same, loaded the same
