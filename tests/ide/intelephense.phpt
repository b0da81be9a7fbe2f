--TEST--
The IDE stub in a real language server (intelephense, over its standard streams): every getter's conditional return type resolves for each kind of code, valid code gets no false error, the stub itself opens without an error, and hovers are short
--SKIPIF--
<?php
if (!trim((string) shell_exec('command -v intelephense'))) die('skip needs intelephense (scripts/deps installs it from npm)');
if (getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN')) die('skip a language server under memcheck');
?>
--FILE--
<?php
require __DIR__ . '/lsp.inc';
require __DIR__ . '/../helpers.inc';
$root = scratch_dir('ide');
copy(__DIR__ . '/../../stubs/sondrix.php', "$root/sondrix.php");
$server = new LanguageServer([trim(shell_exec('command -v intelephense')), '--stdio'], $root, "$root/.storage");

// What a script does with what the getters return; each variable is hovered for its type.
$cases = [
    'sondrix_source_get($s, AL_POSITION)' => 'array{0: float, 1: float, 2: float}|false',
    'sondrix_source_get($s, AL_GAIN)' => 'float|false',
    'sondrix_source_get($s, AL_SOURCE_STATE)' => 'int|false',
    'sondrix_source_get($s, AL_STEREO_ANGLES)' => 'array{0: float, 1: float}|false',
    'sondrix_source_get($s, AL_SAMPLE_OFFSET_LATENCY_SOFT)' => 'array{0: int, 1: int}|false',
    'sondrix_listener_get(AL_ORIENTATION)' => 'array{0: float, 1: float, 2: float, 3: float, 4: float, 5: float}|false',
    'sondrix_listener_get(AL_GAIN)' => 'float|false',
    'sondrix_buffer_get($b, AL_SIZE)' => 'int|false',
    'sondrix_buffer_get($b, AL_LOOP_POINTS_SOFT)' => 'array{0: int, 1: int}|false',
    'sondrix_device_get($d, ALC_DEVICE_SPECIFIER)' => 'string|false',
    'sondrix_device_get($d, ALC_FREQUENCY)' => 'int|false',
    'sondrix_device_get($d, ALC_DEVICE_CLOCK_LATENCY_SOFT)' => 'array{0: int, 1: int}|false',
    'sondrix_context_get(AL_VENDOR)' => 'string|false',
    'sondrix_context_get(AL_SPEED_OF_SOUND)' => 'float|false',
    'sondrix_context_get(AL_SOURCE_DISTANCE_MODEL)' => 'bool|false',
    'sondrix_slot_get($slot, AL_EFFECTSLOT_GAIN)' => 'float|false',
    // Each effect type numbers its parameters from 1: code 1 is the reverb's density (float)
    // and the chorus's waveform (int), so the code alone gives both.
    'sondrix_effect_get($e, AL_REVERB_DENSITY)' => 'float|int|false',
    'sondrix_effect_get($e, AL_EAXREVERB_REFLECTIONS_PAN)' => 'float|array{0: float, 1: float, 2: float}|false',
    'sondrix_filter_get($f, AL_LOWPASS_GAINHF)' => 'float|false',
];
$code = "<?php\n\$d = sondrix_device_open_loopback();\n\$s = sondrix_source_create();\n\$b = sondrix_buffer_create();\n"
      . "\$slot = sondrix_slot_create();\n\$e = sondrix_effect_create();\n\$f = sondrix_filter_create();\n";
$lines = [];
foreach (array_keys($cases) as $i => $call) {
    $lines[$i] = substr_count($code, "\n");
    $code .= "\$v$i = $call;\n";
}
// Valid uses of the values: none of them is an error.
$code .= "if (\$v0 !== false) { echo \$v0[0] + \$v0[1]; }\nif (is_string(\$v9)) { echo strlen(\$v9); }\n"
       . "foreach (sondrix_device_list() as \$name) { echo \$name; }\nsondrix_source_set(\$s, AL_POSITION, [1.0, 0.0, 0.0]);\n"
       . "\$pcm = sondrix_device_render(\$d, 1024);\nif (\$pcm !== false) { echo strlen(\$pcm); }\n";
$uri = $server->open("$root/use.php", $code);
$wrong = [];
foreach (array_keys($cases) as $i => $call) {
    $hover = $server->hover($uri, $lines[$i], 1);
    $type = preg_match('/@var (.*) \$v' . $i . '\b/', $hover, $m) ? $m[1] : "(no type: $hover)";
    if ($type !== $cases[$call]) {
        $wrong[] = "$call: $type";
    }
}
echo count($cases) - count($wrong), ' of ', count($cases), " return types resolve as the code says\n", implode("\n", $wrong), $wrong ? "\n" : '';
// Errors and warnings; hints (a stub's parameters are unused) are not.
$errors = fn(string $u) => array_map(fn($d) => ($d['range']['start']['line'] + 1) . ': ' . $d['message'],
                                     array_filter($server->diagnostics[$u] ?? [], fn($d) => ($d['severity'] ?? 1) <= 2));
echo 'errors in valid code: ', implode('; ', $errors($uri)) ?: 'none', "\n";
$stub = $server->open("$root/sondrix.php", file_get_contents("$root/sondrix.php"));
echo 'errors in the stub: ', implode('; ', array_slice($errors($stub), 0, 5)) ?: 'none', "\n";

// Hovers on functions: the stub's text, and not pages of it.
$longest = 0;
foreach (['sondrix_buffer_get', 'sondrix_source_get', 'sondrix_device_get', 'sondrix_context_get'] as $function) {
    $line = substr_count(substr($code, 0, strpos($code, "$function(")), "\n");
    $column = strpos($code, "$function(") - strrpos(substr($code, 0, strpos($code, "$function(")), "\n") - 1;
    $hover = $server->hover($uri, $line, $column + 3);
    $longest = max($longest, strlen($hover));
    echo "$function hover: ", str_contains($hover, "function $function(") ? 'its signature' : 'NOT ITS OWN', "\n";
}
echo 'longest function hover under 2,500 characters: ', $longest < 2500 ? 'yes' : "no, $longest", "\n";
$server->close();
remove_tree($root);
?>
--EXPECT--
19 of 19 return types resolve as the code says
errors in valid code: none
errors in the stub: none
sondrix_buffer_get hover: its signature
sondrix_source_get hover: its signature
sondrix_device_get hover: its signature
sondrix_context_get hover: its signature
longest function hover under 2,500 characters: yes
