--TEST--
Effects, filters and slots made: a library that makes none warns; no context gives an orphan of the type asked; an error handler that changes the type mid-conversion stops the setter; type checks leave the script's error state alone
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/../helpers.inc';

echo "-- a library that makes no object\n";
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
$script = <<<'PHP'
$d = sondrix_device_open_loopback();
$c = sondrix_context_create($d);
sondrix_context_current($c);
foreach (['sondrix_effect_create', 'sondrix_filter_create', 'sondrix_slot_create'] as $create) {
    echo "$create: ";
    var_dump($create());
}
PHP;
$refuse = 'fail:alGenEffects,fail:alGenFilters,fail:alGenAuxiliaryEffectSlots';
$p = proc_open([PHP_BINARY, '-n', '-d', "extension=$module", '-d', 'display_errors=stdout', '-r', $script],
               [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes, null,
               child_env(['ALSOFT_DRIVERS' => 'null', 'SONDRIX_REFUSE' => $refuse,
                          'LD_LIBRARY_PATH' => realpath(__DIR__ . '/../recorder/lib')]));
echo stream_get_contents($pipes[1]);
proc_close($p);

echo "-- no current context: orphans of the type asked\n";
$orphans = [
    'echo' => [sondrix_effect_create(AL_EFFECT_ECHO), 'sondrix_effect_get', AL_EFFECT_TYPE, AL_ECHO_DELAY],
    'reverb' => [sondrix_effect_create(), 'sondrix_effect_get', AL_EFFECT_TYPE, AL_REVERB_DECAY_TIME],
    'highpass' => [sondrix_filter_create(AL_FILTER_HIGHPASS), 'sondrix_filter_get', AL_FILTER_TYPE, AL_HIGHPASS_GAINLF],
];
foreach ($orphans as $what => [$h, $get, $type, $parameter]) {
    printf("%s: type 0x%x, parameter %s\n", $what, $get($h, $type), var_export($get($h, $parameter), true));
}
$echo = $orphans['echo'][0];
var_dump(sondrix_effect_set($echo, AL_ECHO_DELAY, 0.2), sondrix_effect_set($echo, AL_EFFECT_TYPE, AL_EFFECT_CHORUS),
         sondrix_effect_get($echo, AL_CHORUS_WAVEFORM), @sondrix_effect_set($echo, AL_EFFECT_TYPE, 0x7777));

echo "-- an error handler that changes the effect's type while the value converts\n";
$d = sondrix_device_open_loopback();
$c = sondrix_context_create($d);
sondrix_context_current($c);
$cases = [
    // code, what the handler makes it, the value with something that warns as it converts
    'EAX pan, to reverb (a float there)' => [AL_EAXREVERB_REFLECTIONS_PAN, AL_EFFECT_REVERB, [0.9, 0.0, new stdClass]],
    'EAX gain, to reverb (a float there too)' => [AL_EAXREVERB_GAIN, AL_EFFECT_REVERB, new stdClass],
    'EAX density, to echo (a float)' => [AL_EAXREVERB_DENSITY, AL_EFFECT_ECHO, new stdClass],
    'EAX HF limit, to chorus (none)' => [AL_EAXREVERB_DECAY_HFLIMIT, AL_EFFECT_CHORUS, new stdClass],
];
foreach ($cases as $what => [$code, $to, $value]) {
    $e = sondrix_effect_create(AL_EFFECT_EAXREVERB);
    $before = sondrix_effect_get($e, AL_REVERB_AIR_ABSORPTION_GAINHF);
    set_error_handler(function ($no, $message) use ($e, $to) {
        if (str_contains($message, 'could not be converted')) {
            sondrix_effect_set($e, AL_EFFECT_TYPE, $to);
            return true;
        }
        return false;
    });
    echo "$what: ";
    var_dump(sondrix_effect_set($e, $code, $value));
    restore_error_handler();
    printf("  now type 0x%x, reverb air absorption %s\n", sondrix_effect_get($e, AL_EFFECT_TYPE),
           sondrix_effect_get($e, AL_EFFECT_TYPE) === AL_EFFECT_REVERB ? sondrix_effect_get($e, AL_REVERB_AIR_ABSORPTION_GAINHF) : '-');
}

echo "-- the script's error stays for sondrix_error()\n";
$s = sondrix_source_create();
$steps = [
    'effect create' => fn() => sondrix_effect_create(AL_EFFECT_ECHO),
    'filter create' => fn() => sondrix_filter_create(),
    'effect type' => fn() => sondrix_effect_set(sondrix_effect_create(), AL_EFFECT_TYPE, AL_EFFECT_FLANGER),
    'filter type' => fn() => sondrix_filter_set(sondrix_filter_create(), AL_FILTER_TYPE, AL_FILTER_BANDPASS),
    'preset' => fn() => sondrix_effect_preset(sondrix_effect_create(), 'concerthall'),
    'refused type' => fn() => @sondrix_effect_create(AL_EFFECT_VOCAL_MORPHER),
];
foreach ($steps as $what => $step) {
    sondrix_source_set($s, AL_PITCH, -1.0);  // AL_INVALID_VALUE, left pending
    $result = $step();
    printf("%s: %s, then error 0x%x, then 0x%x\n", $what, is_bool($result) ? var_export($result, true) : get_resource_type($result),
           sondrix_error(), sondrix_error());
}
?>
--EXPECTF--
-- a library that makes no object
sondrix_effect_create: 
Warning: sondrix_effect_create(): Unable to create effect. in Command line code on line %d
bool(false)
sondrix_filter_create: 
Warning: sondrix_filter_create(): Unable to create filter. in Command line code on line %d
bool(false)
sondrix_slot_create: 
Warning: sondrix_slot_create(): Unable to create effect slot. in Command line code on line %d
bool(false)
-- no current context: orphans of the type asked
echo: type 0x4, parameter 0.0
reverb: type 0x1, parameter 0.0
highpass: type 0x2, parameter 0.0
bool(true)
bool(true)
int(0)
bool(false)
-- an error handler that changes the effect's type while the value converts
EAX pan, to reverb (a float there): 
Warning: sondrix_effect_set(): Invalid property. in %s on line %d
bool(false)
  now type 0x1, reverb air absorption %f
EAX gain, to reverb (a float there too): bool(true)
  now type 0x1, reverb air absorption %f
EAX density, to echo (a float): bool(true)
  now type 0x4, reverb air absorption -
EAX HF limit, to chorus (none): 
Warning: sondrix_effect_set(): Invalid property. in %s on line %d
bool(false)
  now type 0x2, reverb air absorption -
-- the script's error stays for sondrix_error()
effect create: Sondrix(Effect), then error 0xa003, then 0x0
filter create: Sondrix(Filter), then error 0xa003, then 0x0
effect type: true, then error 0xa003, then 0x0
filter type: true, then error 0xa003, then 0x0
preset: true, then error 0xa003, then 0x0
refused type: false, then error 0xa003, then 0x0
