--TEST--
The README's code runs as shown: its scripts on a machine without a sound card and with no setting of the library's, each fragment of the reference after the few lines that give it the handles and files it names; none warns or fails, and each prints and sets what its comments say
--SKIPIF--
<?php if (!is_file(__DIR__ . '/../../README.md')) die('skip needs the repository: the README is not in the PECL archive'); ?>
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
require __DIR__ . '/../capture/capture.inc';
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
preg_match_all('/```php\n(.*?)```/s', file_get_contents(__DIR__ . '/../../README.md'), $m);
$alsa = capture_from_file(str_repeat(pack('v2', 1000, -1000), 48000), 'null,alsa');   // an input, and outputs on the null driver
$dir = scratch_dir('readme');
// The files the README reads, made by the module itself.
foreach (['voice.wav' => 'wav', 'voice.flac' => 'flac', 'music.ogg' => 'ogg'] as $name => $type) {
    $e = sondrix_encoder_open("$dir/$name", $type, 44100, 1);
    $tone = '';
    for ($i = 0; $i < 44100; $i++) {
        $tone .= pack('s', (int) (8000 * sin($i / 10)));
    }
    sondrix_encoder_write($e, $tone);
    sondrix_encoder_close($e);
}
// The phrase the README's scripts read, from the repository, where they would find it.
@mkdir("$dir/examples");
copy(__DIR__ . '/../../examples/phrase.flac', "$dir/examples/phrase.flac");
// What the reference's fragments name: a loopback scene with one of each handle.
$prelude = <<<'PHP'
<?php
$device = $loopback = sondrix_device_open_loopback(48000, ALC_STEREO_SOFT);
$context = sondrix_context_create($device);
sondrix_context_current($context);
$pcm = str_repeat(pack('s', 1000), 4410);
[$buffer, $a, $b, $c] = [sondrix_buffer_create(), sondrix_buffer_create(), sondrix_buffer_create(), sondrix_buffer_create()];
foreach ([$buffer, $a, $b, $c] as $x) { sondrix_buffer_data($x, AL_FORMAT_MONO16, $pcm, 44100); }
function next_chunk(): string { static $left = 8; return $left-- > 0 ? str_repeat(pack('s', 500), 4410) : ''; }
$four_filled_buffers = [$a, $b, $c, $buffer];
$source = sondrix_source_create();
$sources = [sondrix_source_create(), sondrix_source_create()];
$positions = [[1.0, 0.0, 0.0], [-1.0, 0.0, 0.0]];
$effect = $reverb = sondrix_effect_create(AL_EFFECT_REVERB);
$echo = sondrix_effect_create(AL_EFFECT_ECHO);
$filter = $muffle = sondrix_filter_create(AL_FILTER_LOWPASS);
$slot = sondrix_slot_create();
$capture = sondrix_capture_open(null, 48000, AL_FORMAT_STEREO16, 48000);
$decoder = sondrix_decoder_open('voice.wav');
$encoder = sondrix_encoder_open('out.wav', 'wav', 48000, 2);
PHP;
$literal = '/^(0x[0-9a-fA-F]+|-?\d+(?:\.\d+)?|true|false|"[^"]*")$/';
$failed = [];
foreach ($m[1] as $i => $code) {
    $script = str_starts_with($code, '<?php');
    $checks = '';
    $said = [];
    foreach (explode("\n", $code) as $line) {
        // "$speed = ...;   // 343.3": the value it sets.
        if (preg_match('/^\s*(\$\w+)\s*=.*;\s*\/\/\s*(.*?)\s*$/', $line, $v) && preg_match($literal, $v[2])) {
            $checks .= "\necho \"\\n@@ \", '{$v[1]} ', json_encode({$v[1]});";
            $said[$v[1]] = $v[2];
        }
        // "echo ...;   // "No Error"": what it prints.
        if (preg_match('/^\s*(echo|var_dump|printf)\b.*;\s*\/\/\s*(.*?)\s*$/', $line, $p)) {
            $said['output'][] = $p[2] === 'true' || $p[2] === 'false' ? "bool($p[2])" : trim($p[2], '"');
        }
    }
    file_put_contents("$dir/block$i.php", ($script ? $code : "$prelude\n$code") . $checks);
    // The scripts run as a new user's would: no setting of the library's, no sound card.
    $env = $script ? ['PATH' => getenv('PATH')] : ['HOME' => $alsa, 'ALSOFT_CONF' => "$alsa/alsoft.conf", 'PATH' => getenv('PATH')];
    $p = proc_open([PHP_BINARY, '-n', '-d', "extension=$module", '-d', 'error_reporting=-1', "block$i.php"],
                   [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes, $dir, child_env($env));
    $out = stream_get_contents($pipes[1]);
    $err = stream_get_contents($pipes[2]);
    fclose($pipes[1]);
    fclose($pipes[2]);
    $status = proc_close($p);
    $problems = [];
    if ($status !== 0 || $err !== '' || preg_match('/(Warning|Notice|Deprecated|Fatal error|Uncaught)\b/', $out)) {
        $problems[] = "status $status: " . trim($err . $out);
    }
    foreach ($said['output'] ?? [] as $text) {
        str_contains($out, $text) || $problems[] = "does not print $text";
    }
    unset($said['output']);
    foreach ($said as $var => $value) {
        $got = preg_match('/@@ ' . preg_quote($var, '/') . ' (.*)/', $out, $g) ? json_decode($g[1]) : null;
        $want = str_starts_with($value, '0x') ? hexdec($value) : json_decode($value);
        $same = is_float($want) ? is_numeric($got) && round($got, strlen(explode('.', $value)[1] ?? '')) == $want : $got === $want;
        $same || $problems[] = "sets $var to " . json_encode($got) . ", not $value";
    }
    if ($problems) {
        $failed[] = "block $i (" . strtok($code, "\n") . '): ' . implode('; ', $problems);
    }
}
printf("%d code blocks, %d of them scripts\n", count($m[1]), count(array_filter($m[1], fn($c) => str_starts_with($c, '<?php'))));
echo $failed ? implode("\n", $failed) : 'every one runs as shown', "\n";
echo 'the first script wrote tone.wav: ', is_file("$dir/tone.wav") && filesize("$dir/tone.wav") > 44100 * 4 ? 'yes' : 'no', "\n";
remove_tree($dir);
?>
--EXPECTF--
%d code blocks, 3 of them scripts
every one runs as shown
the first script wrote tone.wav: yes
