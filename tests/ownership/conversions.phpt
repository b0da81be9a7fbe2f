--TEST--
Ownership: wherever a value converts with a warning on this PHP (an object; from 8.5 also NaN, ±INF and floats beyond an int), an error handler that ends the handle gives the engine's TypeError; a world setting lands in the script's context whatever the handler did
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/../helpers.inc';

// Whether this PHP's conversion of a value warns, asked of the engine itself.
function warns(callable $convert): bool
{
    $warned = false;
    set_error_handler(function () use (&$warned) { $warned = true; return true; });
    $convert();
    restore_error_handler();
    return $warned;
}

$values = ['an object' => new stdClass, 'NAN' => NAN, 'INF' => INF, '-INF' => -INF, '-1e300' => -1e300, '2**63' => 2.0 ** 63];
$warned = [];
foreach ($values as $name => $v) {
    $warned['int'][$name] = warns(fn() => (int) $v);
    $warned['float'][$name] = warns(fn() => (float) $v);
}
echo 'an object warns as an int and as a float: ', json_encode($warned['int']['an object'] && $warned['float']['an object']), "\n";

// Each place a value converts: what it converts to, the handle the handler ends, the call.
$sites = [
    'source int'         => ['int', 'source', fn($h, $v) => sondrix_source_set($h['source'], AL_LOOPING, $v)],
    'source float'       => ['float', 'source', fn($h, $v) => sondrix_source_set($h['source'], AL_PITCH, $v)],
    'source vector'      => ['float', 'source', fn($h, $v) => sondrix_source_set($h['source'], AL_POSITION, [1.0, $v, 3.0])],
    'send number'        => ['int', 'source', fn($h, $v) => sondrix_source_set($h['source'], AL_AUXILIARY_SEND_FILTER, [$h['slot'], $v, null])],
    'send number, slot ended' => ['int', 'slot', fn($h, $v) => sondrix_source_set($h['source'], AL_AUXILIARY_SEND_FILTER, [$h['slot'], $v, null])],
    'buffer alignment'   => ['int', 'buffer', fn($h, $v) => sondrix_buffer_set($h['buffer'], AL_UNPACK_BLOCK_ALIGNMENT_SOFT, $v)],
    'buffer loop points' => ['int', 'buffer', fn($h, $v) => sondrix_buffer_set($h['buffer'], AL_LOOP_POINTS_SOFT, [0, $v])],
    'effect int'         => ['int', 'effect', fn($h, $v) => sondrix_effect_set($h['effect'], AL_REVERB_DECAY_HFLIMIT, $v)],
    'effect float'       => ['float', 'effect', fn($h, $v) => sondrix_effect_set($h['effect'], AL_REVERB_GAIN, $v)],
    'filter float'       => ['float', 'filter', fn($h, $v) => sondrix_filter_set($h['filter'], AL_LOWPASS_GAIN, $v)],
    'slot int'           => ['int', 'slot', fn($h, $v) => sondrix_slot_set($h['slot'], AL_EFFECTSLOT_AUXILIARY_SEND_AUTO, $v)],
    'slot float'         => ['float', 'slot', fn($h, $v) => sondrix_slot_set($h['slot'], AL_EFFECTSLOT_GAIN, $v)],
    'context attributes' => ['int', 'device', fn($h, $v) => sondrix_context_create($h['device'], [ALC_MONO_SOURCES => $v])],
    'reset attributes'   => ['int', 'device', fn($h, $v) => sondrix_device_reset($h['device'], [ALC_MONO_SOURCES => $v])],
];
$ends = [
    'device' => 'sondrix_device_close', 'source' => 'sondrix_source_destroy', 'buffer' => 'sondrix_buffer_destroy',
    'effect' => 'sondrix_effect_destroy', 'filter' => 'sondrix_filter_destroy', 'slot' => 'sondrix_slot_destroy',
];
$cases = $wrong = 0;
foreach ($sites as $site => [$to, $ended, $call]) {
    foreach ($values as $name => $v) {
        $d = sondrix_device_open();
        $c = sondrix_context_create($d);
        sondrix_context_current($c);
        $h = ['device' => $d, 'source' => sondrix_source_create(), 'buffer' => sondrix_buffer_create(),
              'effect' => sondrix_effect_create(), 'filter' => sondrix_filter_create(), 'slot' => sondrix_slot_create()];
        $ran = false;
        set_error_handler(function () use (&$ran, &$h, $ended, $ends) {
            $ran = true;
            $ends[$ended]($h[$ended]);
            return true;
        });
        try {
            $r = $call($h, $v);
            $got = is_resource($r) ? 'resource' : json_encode($r);
        } catch (TypeError $e) {
            $got = 'TypeError';
        }
        restore_error_handler();
        // The handler runs exactly where the engine's conversion warns, and then the call
        // ends with the engine's TypeError for the handle it ended.
        $expected = $warned[$to][$name] ? 'TypeError' : ($site === 'context attributes' ? 'resource' : 'true');
        $cases++;
        if ($ran !== $warned[$to][$name] || $got !== $expected) {
            $wrong++;
            echo "$site with $name: the handler ", $ran ? 'ran' : 'did not run', ", the call gave $got, not $expected\n";
        }
        unset($h, $c, $d);
    }
}
echo "$cases cases, $wrong not as the engine's conversion decides\n";

mark('a world setting lands in the script\'s context, though the handler moved the library to another');
$d = sondrix_device_open();
$mine = sondrix_context_create($d);
$other = sondrix_context_create($d);
sondrix_context_current($other);
$elsewhere = sondrix_source_create();
sondrix_context_current($mine);
$settings = [
    'AL_DOPPLER_FACTOR' => [new stdClass, 2.0],   // an object warns, and converts to 1.0
    'AL_DISTANCE_MODEL' => [NAN, AL_EXPONENT_DISTANCE],  // from 8.5 NaN warns, and converts to 0 (AL_NONE)
    'AL_SOURCE_DISTANCE_MODEL' => [NAN, false],   // from 8.5 NaN warns as a bool, and is true
];
set_error_handler(function () use ($elsewhere) {
    sondrix_source_get($elsewhere, AL_GAIN);
    return true;
});
foreach ($settings as $name => [$value, $before]) {
    foreach ([$mine, $other] as $c) {
        sondrix_context_current($c);
        sondrix_context_set(constant($name), $before);
    }
    sondrix_context_current($mine);
    var_dump(sondrix_context_set(constant($name), $value));
    $read = [sondrix_context_get(constant($name))];
    sondrix_context_current($other);
    $read[] = sondrix_context_get(constant($name));
    echo "$name in mine and in the other: ", json_encode($read), "\n";
}
restore_error_handler();
?>
--EXPECT--
an object warns as an int and as a float: true
84 cases, 0 not as the engine's conversion decides
-- a world setting lands in the script's context, though the handler moved the library to another
bool(true)
AL_DOPPLER_FACTOR in mine and in the other: [1,2]
bool(true)
AL_DISTANCE_MODEL in mine and in the other: [0,53253]
bool(true)
AL_SOURCE_DISTANCE_MODEL in mine and in the other: [true,false]
