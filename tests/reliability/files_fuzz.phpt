--TEST--
Mutated sound files, seeded: thousands of damaged WAV, AIFF, CAF, FLAC, Ogg Vorbis, Opus and MP3 files (bytes flipped, cut, spliced; Ogg pages with their checksums right) through every decoding path (a path, an open stream, a pipe, sondrix_buffer_load); every outcome is a documented one, and the process lives
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/../file/files.inc';
// The run is a child of its own, in a scratch folder that the parent takes away however the
// child ends; its stderr is left out: libmpg123 and libFLAC tell of the damage they meet
// there, and some test runners (pecl's) compare stderr too.
if (!getenv('SONDRIX_FUZZ_CHILD')) {
    // Under memcheck the child runs under valgrind too: fewer mutants, each as closely watched.
    $memcheck = getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN');
    $dir = scratch_dir('files-fuzz');
    $p = proc_open([PHP_BINARY, '-n', '-d', 'extension=' . realpath(__DIR__ . '/../../modules/sondrix.so'), __FILE__],
                   [1 => ['pipe', 'w'], 2 => ['file', '/dev/null', 'w']], $pipes, null,
                   child_env(['SONDRIX_FUZZ_CHILD' => $dir, 'ALSOFT_DRIVERS' => 'null', 'PATH' => getenv('PATH')]
                             + array_filter(['SONDRIX_FUZZ_SEED' => getenv('SONDRIX_FUZZ_SEED'),
                                             'SONDRIX_FUZZ_FILES' => getenv('SONDRIX_FUZZ_FILES') ?: ($memcheck ? '12' : false),
                                             'SONDRIX_FIGURES' => getenv('SONDRIX_FIGURES')])));
    echo stream_get_contents($pipes[1]);
    $status = proc_close($p);
    remove_tree($dir);
    exit($status);
}
$dir = getenv('SONDRIX_FUZZ_CHILD');
$seed = (int) (getenv('SONDRIX_FUZZ_SEED') ?: 20270104);
$per_type = (int) (getenv('SONDRIX_FUZZ_FILES') ?: 400);
mt_srand($seed);
$d = sondrix_device_open_loopback();
$c = sondrix_context_create($d);
sondrix_context_current($c);

// One mutant: a few bytes flipped (mostly in the header), a cut, a splice of the file into
// itself, or a length field made huge.
function mutate(string $bytes): string
{
    $n = strlen($bytes);
    switch (mt_rand(0, 4)) {
    case 0:
    case 1:
        for ($i = mt_rand(1, 8); $i > 0; $i--) {
            $at = mt_rand(0, 3) ? mt_rand(0, min($n - 1, 511)) : mt_rand(0, $n - 1);
            $bytes[$at] = chr(mt_rand(0, 255));
        }
        return $bytes;
    case 2:
        return substr($bytes, 0, mt_rand(0, $n - 1));
    case 3:
        $from = mt_rand(0, $n - 1);
        return substr($bytes, 0, mt_rand(0, $n - 1)) . substr($bytes, $from, mt_rand(1, 4096));
    default:
        $at = mt_rand(0, min($n - 4, 255));
        return substr_replace($bytes, pack('V', [0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0][mt_rand(0, 3)]), $at, 4);
    }
}

// What each path may answer: a value, or false after one of these warnings.
$documented = ['Unable to open file.', 'Unsupported file format.', 'Unsupported channel count.', 'Unable to read file.',
               'Unable to seek.', 'Unable to load file.', 'Invalid data length.'];
$faults = [];
$warned = [];
set_error_handler(function ($no, $message) use (&$warned) {
    // The fixed text, without the cause that libsndfile's words may add after a colon.
    $warned[] = preg_replace('/^([^:]+): .+\.$/', '$1.', preg_replace('/^\w+\(\): /', '', $message));
    return true;
});
$check = function (string $what, $result, bool $may_value) use (&$warned, &$faults, $documented) {
    foreach ($warned as $w) {
        in_array($w, $documented, true) || $faults[] = "$what: undocumented warning '$w'";
    }
    if ($result === false && !$warned && !str_starts_with($what, 'seek')) {
        $faults[] = "$what: false without a warning";
    }
    if ($result !== false && !$may_value) {
        $faults[] = "$what: " . gettype($result);
    }
    $warned = [];
};

$pcm = '';
for ($i = 0; $i < 12000; $i++) {
    $pcm .= pack('s2', (int) (12000 * sin($i / 5)), (int) (9000 * sin($i / 11)));
}
$types = ['wav' => 'wav', 'flac' => 'flac', 'aiff' => 'aiff', 'caf' => 'caf', 'ogg' => 'ogg', 'opus' => 'opus', 'mp3' => 'mp3'];
$b = sondrix_buffer_create();
$count = 0;
$started = hrtime(true);
foreach ($types as $type => $ext) {
    $e = sondrix_encoder_open("$dir/seed.$ext", $type, $type === 'opus' ? 48000 : 24000, 2);
    sondrix_encoder_write($e, $pcm);
    sondrix_encoder_close($e);
    $original = file_get_contents("$dir/seed.$ext");
    for ($i = 0; $i < $per_type; $i++) {
        $bytes = mutate($original);
        if ($type === 'ogg' || $type === 'opus') {
            $bytes = ogg_checksums($bytes);
        }
        file_put_contents("$dir/mutant.$ext", $bytes);
        $count++;
        $name = "$type mutant $i";
        // A path, an open stream of memory, a pipe: the decoder reads, seeks, reads again.
        $memory = fopen('php://memory', 'w+');
        fwrite($memory, $bytes);
        rewind($memory);
        $pipe = popen('cat ' . escapeshellarg("$dir/mutant.$ext"), 'r');
        foreach (['path' => "$dir/mutant.$ext", 'stream' => $memory, 'pipe' => $pipe] as $how => $source) {
            $decoder = sondrix_decoder_open($source);
            $check("$name, open from a $how", $decoder, true);
            if (!$decoder) {
                continue;
            }
            $info = sondrix_decoder_info($decoder);
            $frame = $info['channels'] * 2;
            for ($reads = 0; $reads < 16; $reads++) {
                $got = sondrix_decoder_read($decoder, 4096);
                // A file that opens with a length and gives nothing, silently, is damage unsaid.
                if ($reads === 0 && $got === '' && !$warned && $info['frames'] > 0) {
                    $faults[] = "$name: opened from a $how with {$info['frames']} frames, read nothing, no warning";
                }
                $check("$name, read from a $how", $got, true);
                if ($got === false || $got === '') {
                    break;
                }
                strlen($got) % $frame === 0 || $faults[] = "$name: a read of " . strlen($got) . ' bytes, not whole frames';
            }
            $seek = sondrix_decoder_seek($decoder, mt_rand(0, max(0, min($info['frames'], 20000))));
            $check("seek, $name from a $how", $seek, true);
            $check("$name, read after the seek from a $how", sondrix_decoder_read($decoder, 2048), true);
            sondrix_decoder_close($decoder);
        }
        fclose($memory);
        pclose($pipe);
        sondrix_buffer_data($b, AL_FORMAT_MONO16, "\0\0\0\0", 8000);
        $loaded = sondrix_buffer_load($b, "$dir/mutant.$ext");
        $check("$name, load", $loaded, true);
        if (!$loaded && sondrix_buffer_get($b, AL_SIZE) !== 4) {
            $faults[] = "$name: a refused load changed the buffer";
        }
        if ($loaded && sondrix_buffer_get($b, AL_SIZE) === 0) {
            $faults[] = "$name: a load emptied the buffer";
        }
    }
}
restore_error_handler();
if (getenv('SONDRIX_FIGURES')) {
    echo sprintf("%d mutants, seed %d, in %.1f s", $count, $seed, (hrtime(true) - $started) / 1e9), "\n";
}
echo "mutants: ", $count === $per_type * count($types) ? 'all made' : $count, "\n";
echo $faults ? implode("\n", array_slice(array_unique($faults), 0, 20)) : 'no fault', "\n";
?>
--EXPECT--
mutants: all made
no fault
