--TEST--
Endless inputs that cannot seek (a device, a pipe, a stream wrapper that never ends) are copied up to 1 GiB, then refused with one warning, and the temporary copy is gone
--SKIPIF--
<?php if (getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN')) die('skip copies gigabytes, some minutes under valgrind'); ?>
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
$dir = scratch_dir('endless');
mkdir("$dir/tmp");
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
file_put_contents("$dir/endless.php", <<<'PHP'
<?php
class Endless
{
    public $context;
    public function stream_open(string $path, string $mode, int $options, ?string &$opened): bool { return true; }
    public function stream_read(int $count): string { return str_repeat("RIFF", intdiv($count, 4)); }
    public function stream_eof(): bool { return false; }
}
stream_wrapper_register('endless', Endless::class);
$device = sondrix_device_open();
$context = sondrix_context_create($device);
sondrix_context_current($context);
$buffer = sondrix_buffer_create();
sondrix_buffer_data($buffer, AL_FORMAT_MONO16, str_repeat("\0\1", 100), 8000);

// PHP 8.4 takes a character device as seekable, and libsndfile then finds no format in it
// at once; before, it is copied as a pipe is.
echo "/dev/zero as a path: ";
$zero = @sondrix_decoder_open('/dev/zero');
echo $zero === false && in_array(error_get_last()['message'], ['sondrix_decoder_open(): File too long.',
    'sondrix_decoder_open(): Unsupported file format: Format not recognised.'], true) ? 'refused' : 'NOT refused', "\n";
echo "a pipe as a stream: ";
$pipe = popen('exec cat /dev/zero 2>/dev/null', 'r');
var_dump(sondrix_decoder_open($pipe));
pclose($pipe);
echo "a wrapper that never ends, loaded: ";
var_dump(sondrix_buffer_load($buffer, 'endless://'));
echo 'the buffer keeps its samples: ', sondrix_buffer_get($buffer, AL_SIZE), "\n";
PHP);
$process = proc_open([PHP_BINARY, '-n', '-d', "extension=$module", '-d', 'display_errors=1', '-d', "sys_temp_dir=$dir/tmp",
                      "$dir/endless.php"], [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes, $dir,
                     child_env(['ALSOFT_DRIVERS' => 'null']));
echo str_replace("$dir/", '', stream_get_contents($pipes[1]));
echo stream_get_contents($pipes[2]);
echo 'exit ', proc_close($process), "\n";
echo 'left in the temporary folder: ', json_encode(array_values(array_diff(scandir("$dir/tmp"), ['.', '..']))), "\n";
remove_tree($dir);
?>
--EXPECT--
/dev/zero as a path: refused
a pipe as a stream: 
Warning: sondrix_decoder_open(): File too long. in endless.php on line 24
bool(false)
a wrapper that never ends, loaded: 
Warning: sondrix_buffer_load(): File too long. in endless.php on line 27
bool(false)
the buffer keeps its samples: 200
exit 0
left in the temporary folder: []
