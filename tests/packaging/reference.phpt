--TEST--
The README's reference covers every function with the module's own signature, and every constant with its value
--FILE--
<?php
$readme = file_get_contents(__DIR__ . '/../../README.md');
$reference = substr($readme, strpos($readme, "\n## Reference\n"));

preg_match_all('/^### `(sondrix_\w+)\((.*)\): (.+)`$/m', $reference, $entries, PREG_SET_ORDER);
$documented = array_column($entries, 1);
$functions = get_extension_funcs('Sondrix functions');
echo 'functions in order: ', $documented === $functions ? 'yes' : 'no: ' . implode(' ', array_diff($functions, $documented)), "\n";

foreach ($entries as [, $name, $params, $return]) {
    $f = new ReflectionFunction($name);
    $doc = [];
    foreach ($f->getParameters() as $p) {
        // Handles are untyped resources in the engine; the reference calls them resource.
        $type = $p->getType() ? (string) $p->getType() : 'resource';
        $doc[] = $p->isVariadic() ? "$type ...\${$p->getName()}" : "$type \${$p->getName()}" . ($p->isOptional() ? ' = ?' : '');
    }
    if (implode(', ', $doc) !== $params) {
        echo "$name: the reference says ($params), the module ($", implode(', ', $doc), ")\n";
    }
    $types = function (string $union): array { $t = explode('|', $union); sort($t); return $t; };
    $stub = $f->getReturnType() ? (string) $f->getReturnType() : null;
    if ($stub !== null && $types($stub) !== $types($return)) {
        echo "$name: returns $return in the reference, $stub in the module\n";
    }
    // Each entry has an example that calls the function.
    $body = substr($reference, strpos($reference, "### `$name("));
    $body = substr($body, 0, strpos($body, "\n### ", 4) ?: strlen($body));
    if (!preg_match('/```php\n.*' . $name . '\(/s', $body)) {
        echo "$name: no example\n";
    }
}

preg_match_all('/^\| `(AL[C]?_\w+)` \| (\d+) \|/m', $reference, $rows, PREG_SET_ORDER);
$constants = get_defined_constants(true)['Sondrix functions'];
$table = array_combine(array_column($rows, 1), array_map('intval', array_column($rows, 2)));
echo 'constants in order with their values: ', $table === $constants ? 'yes' : 'no', "\n";
foreach (array_diff_key($constants, $table) as $name => $value) {
    echo "undocumented: $name\n";
}

// The stub carries docblocks for IDEs.
$stub = file_get_contents(__DIR__ . '/../../sondrix.stub.php');
echo 'stub documents handles: ', substr_count($stub, '@param resource $'), ' parameters, ',
    substr_count($stub, '@return resource'), " returns\n";
?>
--EXPECT--
functions in order: yes
constants in order with their values: yes
stub documents handles: 49 parameters, 11 returns
