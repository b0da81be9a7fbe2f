--TEST--
A fatal error in a stream wrapper's code while libsndfile reads or writes through it: the request ends with that error alone, and nothing libsndfile held is kept (300 such requests in one php-cgi process)
--SKIPIF--
<?php
require_once __DIR__ . '/../helpers.inc';
if (!php_cgi()) die('skip php-cgi is missing');
if (!trim((string) shell_exec('command -v sox'))) die('skip sox not installed');
?>
--FILE--
<?php
require __DIR__ . '/files.inc';
$dir = scratch_dir('fatal-in-wrapper');
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
sox_make("$dir/in.wav", 8000, 1, '-b 16', 2.0);

// A file whose wrapper, once armed, dies in its N-th call of one kind: a compile error,
// which no script code can catch, whatever PHP and allocator run it.
file_put_contents("$dir/request.php", <<<'PHP'
<?php
class Dying
{
    public static array $arm = ['', 0];
    public $context;
    private $f;
    public function stream_open(string $path, string $mode, int $options, ?string &$opened): bool
    {
        return (bool) ($this->f = fopen(getenv('DIR') . '/' . substr($path, 8), $mode));
    }
    private function step(string $kind): void
    {
        if (self::$arm[0] === $kind && --self::$arm[1] === 0) {
            eval('class Twice {} class Twice {}');
        }
    }
    public function stream_read(int $n): string { $this->step('read'); return fread($this->f, $n); }
    public function stream_write(string $d): int { $this->step('write'); return fwrite($this->f, $d); }
    public function stream_seek(int $o, int $w): bool { $this->step('seek'); return fseek($this->f, $o, $w) === 0; }
    public function stream_tell(): int { return ftell($this->f); }
    public function stream_eof(): bool { return feof($this->f); }
    public function stream_flush(): bool { return fflush($this->f); }
}
stream_wrapper_register('dying', Dying::class);
register_shutdown_function(function () {
    preg_match('/VmRSS:\s+(\d+)/', file_get_contents('/proc/self/status'), $m);
    file_put_contents(getenv('DIR') . '/rss', $m[1] . "\n", FILE_APPEND);
});
$arm = fn(string $kind, int $nth = 1) => Dying::$arm = [$kind, $nth];
$pcm = str_repeat("\1\2", 20000);
switch (getenv('PLAN')) {
    case 'decoder open':
        $arm('read');
        sondrix_decoder_open('dying://in.wav');
        break;
    case 'decoder read':
        $d = sondrix_decoder_open('dying://in.wav');
        $arm('read');
        sondrix_decoder_read($d, 16000);
        break;
    case 'decoder seek':
        $d = sondrix_decoder_open('dying://in.wav');
        $arm('seek');
        sondrix_decoder_seek($d, 12000);
        break;
    case 'buffer load':
        $device = sondrix_device_open();
        $context = sondrix_context_create($device);
        sondrix_context_current($context);
        $arm('read', 2);
        sondrix_buffer_load(sondrix_buffer_create(), 'dying://in.wav');
        break;
    case 'encoder open':
        $arm('write');
        sondrix_encoder_open('dying://out.wav', 'wav', 8000, 1, ALC_SHORT_SOFT);
        break;
    case 'encoder write':
        $e = sondrix_encoder_open('dying://out.wav', 'wav', 8000, 1, ALC_SHORT_SOFT);
        $arm('write');
        sondrix_encoder_write($e, $pcm);
        break;
    case 'encoder close':
        $e = sondrix_encoder_open('dying://out.flac', 'flac', 8000, 1, ALC_SHORT_SOFT);
        sondrix_encoder_write($e, $pcm);
        $arm('write');
        sondrix_encoder_close($e);
        break;
}
echo "not reached\n";
PHP);

// Under the sanitizers or valgrind (which follows the children) their own leak check at
// each child's exit judges, not its size, and fewer requests do.
$checked = getenv('USE_ZEND_ALLOC') !== '0';
$requests = $checked ? 300 : 40;
$env = ['DIR' => $dir, 'ALSOFT_DRIVERS' => 'null'];
if (getenv('ASAN_OPTIONS') !== false) {
    // A leak's whole stack, through libsndfile (no frame pointers) into the module, which
    // stays loaded to the exit so that the report can name it.
    $env += ['ASAN_OPTIONS' => getenv('ASAN_OPTIONS') . ':fast_unwind_on_malloc=0', 'ZEND_DONT_UNLOAD_MODULES' => '1'];
}
foreach (['decoder open', 'decoder read', 'decoder seek', 'buffer load', 'encoder open', 'encoder write',
          'encoder close'] as $plan) {
    @unlink("$dir/rss");
    // From PHP 8.5 a fatal error prints its stack too; the error's own line is what counts.
    $process = proc_open([php_cgi(), '-n', '-d', 'opcache.enable=0', '-d', "extension=$module", '-d', 'html_errors=0',
                          '-d', 'fatal_error_backtraces=0',
                          '-q', '-T', (string) $requests, "$dir/request.php"], [1 => ['pipe', 'w'], 2 => ['pipe', 'w']],
                         $pipes, $dir, child_env($env + ['PLAN' => $plan]));
    $out = stream_get_contents($pipes[1]);
    $err = preg_replace('/^Elapsed time: .*\n/m', '', stream_get_contents($pipes[2]));
    proc_close($process);
    $said = array_count_values(array_filter(array_map('trim', explode("\n", $out))));
    $rss = array_map('intval', file("$dir/rss", FILE_IGNORE_NEW_LINES));
    $growth = end($rss) - $rss[intdiv(count($rss), 10)];
    $growth = $checked ? $growth : 0;
    printf("%-13s %s; RSS after the first tenth %s%s\n", $plan,
        // Its words differ between PHP versions ("Cannot redeclare class" from 8.4).
        count($said) === 1 && reset($said) === $requests && preg_match('/^Fatal error: Cannot (re)?declare class Twice/', key($said))
            ? 'the fatal error alone, each request' : json_encode($said),
        $growth < 1024 ? 'steady' : "grew $growth KiB", trim($err) === '' ? '' : "; stderr: $err");
}
remove_tree($dir);
?>
--EXPECT--
decoder open  the fatal error alone, each request; RSS after the first tenth steady
decoder read  the fatal error alone, each request; RSS after the first tenth steady
decoder seek  the fatal error alone, each request; RSS after the first tenth steady
buffer load   the fatal error alone, each request; RSS after the first tenth steady
encoder open  the fatal error alone, each request; RSS after the first tenth steady
encoder write the fatal error alone, each request; RSS after the first tenth steady
encoder close the fatal error alone, each request; RSS after the first tenth steady
