--TEST--
Random calls with a fixed seed to every function: every refusal is a warning with false or the engine's exception
--ENV--
ALSOFT_DRIVERS=null
--INI--
error_reporting=E_ALL
--FILE--
<?php
mt_srand(20261220);
$calls = getenv('USE_ZEND_ALLOC') === '0' ? 3000 : 40000; // a smaller run under memcheck

$live = ['device' => [], 'context' => [], 'buffer' => [], 'source' => []];
$ended = [];
$codes = [0, 1, -1, 514, 4097, 4098, 4099, 4100, 4101, 4102, 4103, 4104, 4105, 4106, 4107, 4109, 4110, 4111,
          4112, 4113, 4114, 4115, 4116, 4128, 4129, 4130, 4131, 4132, 8192, 8193, 8194, 8195, 8196, 8197,
          4351, 4352, 4353, 4354, 4355, 4356, 7999, 8000, 22050, 48000, 48001, 2 ** 31, -(2 ** 31) - 1,
          PHP_INT_MAX, PHP_INT_MIN];
$pick = fn(array $a) => $a[mt_rand(0, count($a) - 1)];

function any_handle(): mixed
{
    global $live, $ended, $pick;
    $pool = array_merge(...array_values($live));
    if ($ended && mt_rand(0, 3) === 0) {
        return $pick($ended);
    }
    return $pool ? $pick($pool) : null;
}

function any_value(): mixed
{
    global $codes, $pick;
    switch (mt_rand(0, 15)) {
        case 0: return $pick($codes);
        case 1: return mt_rand(PHP_INT_MIN, PHP_INT_MAX);
        case 2: return $pick([NAN, INF, -INF, 0.0, -0.0, 0.1, 1e300, -1e300, 5e-324, 1.5, -2.7]);
        case 3: return $pick(['', '0', '1.5', 'abc', "\0", str_repeat("\x80", mt_rand(1, 64)), '12abc', ' 3']);
        case 4: return $pick([[], [1, 2, 3], [1, 2], [2 => 1, 0 => 2, 1 => 3], ['x' => 1, 'y' => 2, 'z' => 3],
                              [0, 0, -1, 0, 1, 0], [-1 => 1, 3 => 4], [[1], [2], [3]], array_fill(0, 7, '2.5'),
                              [NAN, INF, -INF], [null, true, false], [new stdClass, 1, 2]]);
        case 5: return $pick([new stdClass, (object) [1, 2, 3], new ArrayObject([1, 2, 3])]);
        case 6: return null;
        case 7: return (bool) mt_rand(0, 1);
        case 8: return mt_rand(0, 1) ? STDIN : fopen('php://memory', 'r');
        default: return any_handle();
    }
}

function args(int $n): array
{
    $a = [];
    for ($i = 0; $i < $n; $i++) {
        $a[] = any_value();
    }
    return $a;
}

$functions = get_extension_funcs('Sondrix functions');
$warned = $thrown = $succeeded = 0;
$warning = null;
set_error_handler(function ($no, $message) use (&$warning) {
    $warning = $message;
    return true;
});

for ($i = 0; $i < $calls; $i++) {
    $f = $pick($functions);
    $arity = (new ReflectionFunction($f))->getNumberOfParameters();
    $n = mt_rand(0, 5) === 0 ? mt_rand(0, 4) : $arity;       // mostly the right count
    $a = args($n);
    // Steer towards well-formed calls too, so that the library is really reached.
    if (mt_rand(0, 1) && $n >= 1 && str_contains($f, '_') && !str_starts_with($f, 'sondrix_listener')) {
        $kind = explode('_', $f)[1];
        if (isset($live[$kind]) && $live[$kind] && !str_ends_with($f, '_create')) {
            $a[0] = $pick($live[$kind]);
        }
    }
    if ($f === 'sondrix_device_open' && (count($live['device']) >= 2 || mt_rand(0, 1))) {
        $a = [$pick(['no such device', '', 'x'])];                // few real devices: each is a thread
    }
    if ($f === 'sondrix_context_create' && count($live['context']) >= 3) {
        continue;
    }
    $warning = null;
    try {
        $result = $f(...$a);
    } catch (TypeError | ValueError | ArgumentCountError $e) {
        $thrown++;
        continue;
    }
    if ($warning !== null) {
        if ($result !== false && !str_contains($warning, 'Passing null') && !str_contains($warning, 'could not be converted')
                && !str_contains($warning, 'Implicit conversion')) {   // the engine's deprecation, not a refusal
            echo "$f: warned '$warning' but returned ", var_export($result, true), "\n";
        }
        $warned++;
    } else {
        $succeeded++;
    }
    if (is_resource($result)) {
        $kind = ['Sondrix(Device)' => 'device', 'Sondrix(Context)' => 'context',
                 'Sondrix(Buffer)' => 'buffer', 'Sondrix(Source)' => 'source'][get_resource_type($result)];
        $live[$kind][] = $result;
        if ($kind === 'context' && mt_rand(0, 1)) {
            sondrix_context_current($result);
        }
    } elseif (str_ends_with($f, '_close') || str_ends_with($f, '_destroy')) {
        foreach ($live as $kind => $handles) {
            foreach ($handles as $k => $h) {
                if (get_resource_type($h) === 'Unknown') {
                    $ended[] = $h;
                    unset($live[$kind][$k]);
                }
            }
            $live[$kind] = array_values($live[$kind]);
        }
    }
    // Drop some handles without releasing them, so the engine's own destruction runs.
    if (mt_rand(0, 50) === 0) {
        $kind = $pick(array_keys($live));
        array_pop($live[$kind]);
    }
}
restore_error_handler();
printf("calls made, %s\n", $warned > 0 && $thrown > 0 && $succeeded > 0 ? 'all three outcomes seen' : "only $warned/$thrown/$succeeded");
// The rest ends with the request, in whatever state it is.
?>
--EXPECT--
calls made, all three outcomes seen
