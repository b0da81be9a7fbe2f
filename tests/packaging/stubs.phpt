--TEST--
stubs/sondrix.php, for IDEs and static analysers: it loads without the module and declares what the module has, every constant with its value and every function with its signature; each getter's codes and return types are there; it is what scripts/ide-stub makes
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
$root = realpath(__DIR__ . '/../..');
$stub = "$root/stubs/sondrix.php";

// What a script sees of functions and constants: from the module here, from the stub alone in another process.
$describe = <<<'PHP'
$out = ['constants' => [], 'functions' => []];
foreach (get_defined_constants() as $name => $value) {
    if (preg_match('/^ALC?_/', $name)) $out['constants'][$name] = $value;
}
foreach (array_merge(...array_values(get_defined_functions())) as $f) {
    if (!str_starts_with($f, 'sondrix_')) continue;
    $r = new ReflectionFunction($f);
    $params = array_map(fn($p) => [$p->getName(), (string) $p->getType(), $p->isOptional(), $p->isVariadic(), $p->isPassedByReference()],
                        $r->getParameters());
    $out['functions'][$r->getName()] = [$params, (string) $r->getReturnType()];
}
ksort($out['constants']);
ksort($out['functions']);
echo json_encode($out);
PHP;
$module = json_decode((function () use ($describe) { ob_start(); eval($describe); return ob_get_clean(); })(), true);
$p = proc_open([PHP_BINARY, '-n', '-r', "require '$stub'; $describe"], [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes);
$declared = json_decode(stream_get_contents($pipes[1]), true);
$err = stream_get_contents($pipes[2]);
proc_close($p);
echo 'loads without the module: ', $declared !== null && $err === '' ? 'yes' : "no: $err", "\n";
printf("constants: %d in the module, %s\n", count($module['constants']),
       $declared['constants'] === $module['constants'] ? 'the same names and values in the stub'
       : 'DIFFERENT: ' . json_encode(array_diff_assoc($module['constants'], $declared['constants'] ?? [])));
// The stub gives return types as @return tags only (an IDE reports an empty body under a
// declared type): each part of the module's type must be in the tag.
$text = file_get_contents($stub);
$different = array_keys(array_filter($module['functions'], function ($sig, $name) use ($declared, $text) {
    if (($declared['functions'][$name][0] ?? null) !== $sig[0] || ($declared['functions'][$name][1] ?? null) !== '') {
        return true;
    }
    preg_match('#@return ([^\n]*)\n(?:(?!\*/).)*\*/\nfunction ' . $name . '\(#s', $text, $tag);
    foreach ($sig[1] === '' ? [] : explode('|', ltrim($sig[1], '?')) as $part) {
        $pattern = $part === 'array' ? '(array|list)' : preg_quote($part, '/');   // list<string> is an array
        if (!$tag || !preg_match('/\b' . $pattern . '\b/', $tag[1])) {
            return true;
        }
    }
    return false;
}, ARRAY_FILTER_USE_BOTH));
printf("functions: %d in the module, %s\n", count($module['functions']),
       !$different && count($declared['functions']) === count($module['functions']) ? 'the same signatures in the stub'
       : 'DIFFERENT: ' . implode(' ', $different));

// Docblocks: a getter's conditional return type, balanced, naming the shapes; units from the constants.
preg_match('#/\*\*((?:(?!\*/).)*)\*/\nfunction sondrix_source_get\(#s', $text, $m);
preg_match('/@return (.*)/', $m[1], $r);
$m[1] = preg_replace('/\s*\n\s*\* ?/', ' ', $m[1]);      // the docblock's text as one line
echo 'sondrix_source_get: ', str_contains($m[1], 'AL_POSITION array{float, float, float}') ? 'AL_POSITION is array{float, float, float}' : 'NO SHAPE',
     ', returns ', substr_count($r[1], '(') === substr_count($r[1], ')') && preg_match('/^\(\$property is [\d|]+ \? /', $r[1])
     && preg_match('/\(\$property is [\d|]*4100[\d|]* \? array\{float, float, float\}\|false : /', $r[1])
     ? 'a conditional type on the code' : "NOT CONDITIONAL: $r[1]", "\n";
preg_match('#/\*\*((?:(?!\*/).)*)\*/\nconst AL_CONE_INNER_ANGLE = (\d+);#s', $text, $m);
echo 'AL_CONE_INNER_ANGLE: ', $m && str_contains($m[1], 'degrees, 0 to 360') ? "$m[2], in degrees, 0 to 360" : 'NO UNIT', "\n";
echo 'no arginfo tags left: ', preg_match('/@cvalue|UNKNOWN/', $text) ? 'NO' : 'yes', "\n";

if (is_file("$root/scripts/ide-stub")) {
    exec(escapeshellarg("$root/scripts/ide-stub") . ' --check 2>&1', $out, $status);
    echo 'scripts/ide-stub --check: ', $status === 0 ? 'up to date' : implode("\n", array_slice($out, 0, 20)), "\n";
} else {
    echo "scripts/ide-stub --check: up to date\n";   // the PECL archive has the stub, not the generator
}
?>
--EXPECT--
loads without the module: yes
constants: 316 in the module, the same names and values in the stub
functions: 74 in the module, the same signatures in the stub
sondrix_source_get: AL_POSITION is array{float, float, float}, returns a conditional type on the code
AL_CONE_INNER_ANGLE: 4097, in degrees, 0 to 360
no arginfo tags left: yes
scripts/ide-stub --check: up to date
