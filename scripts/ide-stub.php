<?php
// The generator behind scripts/ide-stub: prints stubs/sondrix.php. Run with the module
// loaded and the library on its null output.
$stub = $argv[1];
$extension = 'Sondrix functions';

// Docblocks of the stub, by the name they document.
preg_match_all('#(/\*\*(?:(?!\*/).)*\*/)\s*(?:const|function)\s+(\w+)#s', file_get_contents($stub), $m, PREG_SET_ORDER);
$docs = array_column($m, 1, 2);

/** A docblock's lines without its frame, and without the tags that only the arginfo generator reads. */
function doc_lines(?string $doc): array
{
    if ($doc === null) {
        return [];
    }
    $lines = preg_split('/\R/', trim(preg_replace(['#^/\*\*\s?#', '#\s*\*/$#'], '', $doc)));
    $lines = array_map(fn($l) => preg_replace('/^\s*\* ?/', '', $l), $lines);
    // A constant's @var int would be read by IDEs as the type of every value it is compared
    // with, and would hide the conditional return types keyed on it.
    return array_values(array_filter($lines, fn($l) => !preg_match('/^@(cvalue|generate-class-entries|var)\b/', $l)));
}

function docblock(array $lines, string $indent = ''): string
{
    if (!$lines) {
        return '';
    }
    return "$indent/**\n" . implode('', array_map(fn($l) => rtrim("$indent * $l") . "\n", $lines)) . "$indent */\n";
}

/** Lines of at most $width characters, words kept whole. */
function wrap(string $text, int $width = 92): array
{
    // A shape such as array{float, float, float} stays on one line.
    $kept = preg_replace_callback('/\{[^}]*\}/', fn($m) => str_replace(' ', "\x1f", $m[0]), $text);
    return explode("\n", str_replace("\x1f", ' ', wordwrap($kept, $width, "\n", true)));
}

$constants = get_defined_constants(true)[$extension];
$names = [];                                   // value => its names: AL_ and ALC_ codes share values
foreach ($constants as $name => $value) {
    $names[$value][] = $name;
}

/** The name of a code in a table whose codes start with one of $prefixes. */
function name_for(int $code, array $prefixes): string
{
    foreach ($prefixes as $prefix) {
        foreach ($GLOBALS['names'][$code] as $name) {
            // Not a value that shares the code ("Value of AL_CHORUS_WAVEFORM.", "Source type: ...").
            $first = doc_lines($GLOBALS['docs'][$name] ?? null)[0] ?? '';
            if (str_starts_with($name, $prefix) && !str_starts_with($first, 'Value') && !str_starts_with($first, 'Source type')) {
                return $name;
            }
        }
    }
    return $GLOBALS['names'][$code][0];
}

// ---- Probes: what each getter and setter takes, and what each getter gives.

$device = sondrix_device_open_loopback(44100, ALC_STEREO_SOFT, ALC_FLOAT_SOFT);
$context = sondrix_context_create($device);
sondrix_context_current($context);

function type_of(mixed $value): string
{
    if (is_array($value)) {
        $types = array_unique(array_map('type_of', $value));
        return count($value) <= 6 && array_is_list($value) ? 'array{' . implode(', ', array_map('type_of', $value)) . '}'
            : 'list<' . implode('|', $types) . '>';
    }
    return match (true) {
        is_int($value) => 'int',
        is_float($value) => 'float',
        is_bool($value) => 'bool',
        is_string($value) => 'string',
        is_resource($value) => 'resource',
        default => 'null',
    };
}

/** Calls $call, and returns [whether it warned "Invalid property.", its result]. */
function probe(callable $call): array
{
    $invalid = false;
    set_error_handler(function ($no, $message) use (&$invalid) {
        $invalid = $invalid || str_ends_with($message, 'Invalid property.');
        return true;
    });
    try {
        $result = $call();
    } catch (TypeError) {
        $result = null;                          // a code it knows, refusing the probe's value
    }
    restore_error_handler();
    return [$invalid, $result];
}

// Codes a setter takes that no getter reads: the value each wants, as documented.
$write_only = [
    'AL_BUFFER' => 'resource|null', 'AL_LOOPING' => 'bool', 'AL_DIRECT_FILTER' => 'resource|null',
    'AL_AUXILIARY_SEND_FILTER' => 'array{resource|null, int, resource|null}', 'AL_EFFECTSLOT_EFFECT' => 'resource|null',
];

/**
 * For one object: a list of [code, name, type read (or null), writable]; $get and $set
 * take the code (and the value).
 */
function probe_table(?callable $get, ?callable $set, array $codes, array $prefixes): array
{
    global $write_only;
    $table = [];
    foreach ($codes as $code) {
        $read = null;
        if ($get) {
            [$invalid, $value] = probe(fn() => $get($code));
            if (!$invalid) {
                $read = type_of($value);
            }
        }
        $writable = false;
        if ($set) {
            $value = $read !== null ? $get($code) : 0;
            [$invalid] = probe(fn() => $set($code, $value));
            $writable = !$invalid;
        }
        if ($read !== null || $writable) {
            $name = name_for($code, $prefixes);
            if ($read === null && !isset($write_only[$name])) {
                fwrite(STDERR, "ide-stub: $name is written but not read; give its value type in \$write_only\n");
                exit(1);
            }
            $table[] = [$code, $name, $read ?? $write_only[$name], $writable, $read !== null];
        }
    }
    return $table;
}

$codes = array_values(array_unique(array_values($constants)));
$tables = [];
$al = ['AL_'];
$source = sondrix_source_create();
$tables['sondrix_source_get'] = probe_table(fn($c) => sondrix_source_get($source, $c), fn($c, $v) => sondrix_source_set($source, $c, $v), $codes, $al);
$tables['sondrix_listener_get'] = probe_table(fn($c) => sondrix_listener_get($c), fn($c, $v) => sondrix_listener_set($c, $v), $codes, $al);
$buffer = sondrix_buffer_create();
sondrix_buffer_data($buffer, AL_FORMAT_MONO16, "\0\0", 44100);
// The buffer getter refuses a code by returning false, without a warning.
$tables['sondrix_buffer_get'] = probe_table(function ($c) use ($buffer) {
    $v = sondrix_buffer_get($buffer, $c);
    $v === false && trigger_error('Invalid property.', E_USER_WARNING);
    return $v;
}, null, $codes, $al);
$tables['sondrix_device_get'] = probe_table(fn($c) => sondrix_device_get($device, $c), null, $codes, ['ALC_']);
$tables['sondrix_context_get'] = probe_table(fn($c) => sondrix_context_get($c), fn($c, $v) => sondrix_context_set($c, $v), $codes, $al);
$slot = sondrix_slot_create();
$tables['sondrix_slot_get'] = probe_table(fn($c) => sondrix_slot_get($slot, $c), fn($c, $v) => sondrix_slot_set($slot, $c, $v), $codes,
                                          ['AL_EFFECTSLOT_']);
// Effects and filters take the parameters of their type, named after it (AL_EFFECT_ECHO: AL_ECHO_*).
$by_type = [];
foreach (['effect' => 'AL_EFFECT_', 'filter' => 'AL_FILTER_'] as $kind => $prefix) {
    $by_type[$kind] = [];
    foreach ($constants as $name => $type) {
        if (!str_starts_with($name, $prefix) || $name === 'AL_EFFECT_TYPE' || $name === 'AL_FILTER_TYPE') {
            continue;
        }
        $object = @("sondrix_{$kind}_create")($type);
        if (!is_resource($object)) {
            continue;
        }
        $by_type[$kind][$name] = probe_table(fn($c) => ("sondrix_{$kind}_get")($object, $c),
                                             fn($c, $v) => ("sondrix_{$kind}_set")($object, $c, $v), $codes,
                                             ['AL_' . substr($name, strlen($prefix)) . '_', $prefix]);
    }
    $tables["sondrix_{$kind}_get"] = array_values(array_unique(array_merge(...array_values($by_type[$kind])), SORT_REGULAR));
}
$setters = ['sondrix_source_set' => 'sondrix_source_get', 'sondrix_listener_set' => 'sondrix_listener_get',
            'sondrix_context_set' => 'sondrix_context_get', 'sondrix_slot_set' => 'sondrix_slot_get',
            'sondrix_effect_set' => 'sondrix_effect_get', 'sondrix_filter_set' => 'sondrix_filter_get'];

/** The getter's return type: a conditional type on the code's value, for the analysers, ending in false. */
function return_type(array $table): string
{
    $by_code = [];
    foreach ($table as [$code, , $type, , $readable]) {
        if ($readable) {
            $by_code[$code][$type] = true;      // one code may read differently for two effect types
        }
    }
    $groups = [];
    foreach ($by_code as $code => $types) {
        $groups[implode('|', array_keys($types))][] = $code;
    }
    uasort($groups, fn($a, $b) => count($a) <=> count($b));
    $types = array_keys($groups);
    $type = array_pop($types) . '|false';
    foreach (array_reverse($types) as $t) {
        $type = '($property is ' . implode('|', $groups[$t]) . " ? $t|false : $type)";
    }
    return $type;
}

/** "AL_PITCH float, AL_POSITION array{float, float, float}, ...": the codes read, or those written. */
function code_list(array $table, bool $written): string
{
    $items = [];
    foreach ($table as [, $name, $type, $writable, $readable]) {
        if ($written ? $writable : $readable) {
            $items[] = "$name $type";
        }
    }
    return implode(', ', array_unique($items));
}

// ---- The file.

echo "<?php\n";
echo "// Sondrix " . phpversion($extension) . ": the functions and constants of the \"$extension\" extension, for IDEs and\n";
echo "// static analysers (PhpStorm, Psalm, PHPStan). Generated by scripts/ide-stub from sondrix.stub.php and the\n";
echo "// module itself; do not edit. Never include it: the module defines all of this.\n\n";

foreach ($constants as $name => $value) {
    $lines = doc_lines($docs[$name] ?? null);
    echo docblock($lines), 'const ', $name, ' = ', var_export($value, true), ";\n\n";
}

foreach (get_extension_funcs($extension) as $function) {
    $f = new ReflectionFunction($function);
    $lines = doc_lines($docs[$function] ?? null);
    $tags = array_values(array_filter($lines, fn($l) => str_starts_with($l, '@')));
    $text = array_values(array_filter($lines, fn($l) => !str_starts_with($l, '@')));
    if (isset($tables[$function])) {
        $text[] = '';
        $text = array_merge($text, wrap('Codes, and what each returns: ' . code_list($tables[$function], false) . '.'));
        $tags = array_values(array_filter($tags, fn($t) => !str_starts_with($t, '@return')));
        $tags[] = '@return ' . return_type($tables[$function]);
    }
    if (isset($setters[$function])) {
        $table = $tables[$setters[$function]];
        $text[] = '';
        $text = array_merge($text, wrap('Codes, and the value each takes: ' . code_list($table, true) . '.'));
        $readonly = array_unique(array_column(array_filter($table, fn($e) => !$e[3]), 1));
        if ($readonly) {
            $text = array_merge($text, wrap('Read only, refused with "Invalid property.": ' . implode(', ', $readonly) . '.'));
        }
    }
    if (in_array($function, ['sondrix_effect_get', 'sondrix_effect_set', 'sondrix_filter_get', 'sondrix_filter_set'], true)) {
        $kind = explode('_', $function)[1];
        foreach ($by_type[$kind] as $type => $table) {
            $text = array_merge($text, wrap("For $type: " . (code_list($table, str_ends_with($function, '_set')) ?: 'none') . '.'));
        }
    }
    $params = [];
    foreach ($f->getParameters() as $p) {
        $param = ($p->getType() ? $p->getType() . ' ' : '') . ($p->isVariadic() ? '...' : '') . '$' . $p->getName();
        if ($p->isOptional() && !$p->isVariadic() && !$p->isDefaultValueAvailable()) {
            // Optional with no default that PHP can write (sondrix_device_open's name): the value that acts the same.
            $param .= ' = ' . ($p->allowsNull() ? 'null' : match ((string) $p->getType()) { 'string' => "''", 'int' => '0', default => 'null' });
        } elseif ($p->isDefaultValueAvailable()) {
            $param .= ' = ' . ($p->isDefaultValueConstant() ? $p->getDefaultValueConstantName()
                                                             : str_replace('NULL', 'null', var_export($p->getDefaultValue(), true)));
        }
        $params[] = $param;
    }
    // The return type as a tag only: an empty body under a declared type is an error to an
    // IDE ("not all paths return a value").
    if ($f->getReturnType() && !array_filter($tags, fn($t) => str_starts_with($t, '@return'))) {
        $tags[] = '@return ' . $f->getReturnType();
    }
    echo docblock(array_merge($text, $text && $tags ? [''] : [], $tags)), "function $function(", implode(', ', $params), ") {}\n\n";
}
