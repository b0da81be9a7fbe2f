--TEST--
Effects, filters and slots: every refusal, parameters of one type refused on another, handles of other kinds, ended or of another device, and handles made with no context
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
$try = function (string $what, callable $call) {
    echo "$what: ";
    attempt($call);
};
echo "-- no current context: handles with no object, whose calls reach nothing\n";
$orphans = [sondrix_effect_create(), sondrix_filter_create(), sondrix_slot_create()];
echo implode(' ', array_map('get_resource_type', $orphans)), "\n";
var_dump(sondrix_effect_get($orphans[0], AL_EFFECT_TYPE), sondrix_effect_set($orphans[0], AL_EFFECT_TYPE, AL_EFFECT_ECHO),
    sondrix_slot_get($orphans[2], AL_EFFECTSLOT_GAIN), sondrix_effect_preset($orphans[0], 'hangar'));

[$d, $c] = open_scene();
$e = sondrix_effect_create(AL_EFFECT_ECHO);
$f = sondrix_filter_create(AL_FILTER_HIGHPASS);
$slot = sondrix_slot_create();
$s = sondrix_source_create();
echo "-- types\n";
$try('vocal morpher', fn() => sondrix_effect_create(AL_EFFECT_VOCAL_MORPHER));
$try('effect type 12345', fn() => sondrix_effect_create(12345));
$try('a filter type as an effect type', fn() => sondrix_effect_create(AL_FILTER_TYPE));
$try('filter type 0', fn() => sondrix_filter_create(AL_FILTER_NULL));
$try('filter type 4', fn() => sondrix_filter_create(4));
$try('set the vocal morpher later', fn() => sondrix_effect_set($e, AL_EFFECT_TYPE, AL_EFFECT_VOCAL_MORPHER));
echo 'type kept: ', sondrix_effect_get($e, AL_EFFECT_TYPE) === AL_EFFECT_ECHO ? 'echo' : 'other', ', error left: ', sondrix_error(), "\n";
echo "-- parameters of another type\n";
$try('reverb decay limit on an echo', fn() => sondrix_effect_set($e, AL_REVERB_DECAY_HFLIMIT, 1));
$try('an EAX pan on an echo', fn() => sondrix_effect_get($e, AL_EAXREVERB_LATE_REVERB_PAN));
$try('a band-pass gain HF on a high-pass', fn() => sondrix_filter_set($f, AL_BANDPASS_GAINHF, 0.5));
$try('its own gain LF', fn() => sondrix_filter_set($f, AL_HIGHPASS_GAINLF, 0.5));
$try('a value out of range reaches the library', fn() => [sondrix_effect_set($e, AL_ECHO_DELAY, 5.0), sondrix_error() === AL_INVALID_VALUE]);
sondrix_effect_set($e, AL_EFFECT_TYPE, AL_EFFECT_EAXREVERB);
$try('a pan vector needs an array', fn() => sondrix_effect_set($e, AL_EAXREVERB_REFLECTIONS_PAN, 0.5));
$try('and three elements', fn() => sondrix_effect_set($e, AL_EAXREVERB_REFLECTIONS_PAN, [0.5, 0]));
$try('a pan vector', fn() => [sondrix_effect_set($e, AL_EAXREVERB_REFLECTIONS_PAN, [0.5, 0, 0]), sondrix_effect_get($e, AL_EAXREVERB_REFLECTIONS_PAN)]);
echo "-- presets\n";
$try('unknown preset', fn() => sondrix_effect_preset($e, 'CONCERTHALL'));
$try('a preset', fn() => [sondrix_effect_preset($e, 'castle_smallroom'), sondrix_effect_get($e, AL_EFFECT_TYPE) === AL_EFFECT_EAXREVERB]);
$try('a preset over another leaves nothing of the first', function () {
    $over = sondrix_effect_create(AL_EFFECT_EAXREVERB);
    sondrix_effect_preset($over, 'hangar');
    sondrix_effect_preset($over, 'castle_smallroom');
    $fresh = sondrix_effect_create(AL_EFFECT_EAXREVERB);
    sondrix_effect_preset($fresh, 'castle_smallroom');
    $differ = [];
    for ($code = AL_EAXREVERB_DENSITY; $code <= AL_EAXREVERB_DECAY_HFLIMIT; $code++) {
        if (sondrix_effect_get($over, $code) !== sondrix_effect_get($fresh, $code)) {
            $differ[] = $code;
        }
    }
    return $differ;
});
$try('every name made at run time is found; one a letter short, long or off is not', function () use ($e) {
    $found = $near = 0;
    foreach (sondrix_effect_presets() as $name) {
        $built = strtolower(strtoupper($name));  // a new string, its hash not yet known
        $found += sondrix_effect_preset($e, $built);
        foreach ([substr($built, 0, -1), "$built\0", "{$built}x", substr_replace($built, '#', -1), "#" . substr($built, 1)] as $miss) {
            $near += (int) @sondrix_effect_preset($e, $miss);
        }
    }
    return [$found === count(sondrix_effect_presets()), $near];
});
echo "-- slots\n";
$try('the effect of a slot only sets', fn() => sondrix_slot_get($slot, AL_EFFECTSLOT_EFFECT));
$try('a filter as its effect', fn() => sondrix_slot_set($slot, AL_EFFECTSLOT_EFFECT, $f));
$try('a number as its effect', fn() => sondrix_slot_set($slot, AL_EFFECTSLOT_EFFECT, 3));
$try('null empties it', fn() => sondrix_slot_set($slot, AL_EFFECTSLOT_EFFECT, null));
$try('its gain', fn() => [sondrix_slot_set($slot, AL_EFFECTSLOT_GAIN, '0.5'), sondrix_slot_get($slot, AL_EFFECTSLOT_GAIN)]);
$try('an unknown code', fn() => sondrix_slot_set($slot, AL_GAIN, 1));
echo "-- sends and the direct filter\n";
$try('a send not an array', fn() => sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, $slot));
$try('a send of two', fn() => sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [$slot, 0]));
$try('a send with a hole', function () use ($s, $slot) {
    $send = [$slot, 0, null];
    unset($send[1]);
    return sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, $send);
});
$try('a send in another key order', fn() => sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [2 => null, 1 => 0, 0 => $slot]));
$try('a send through references', function () use ($s, $slot) {
    $number = 0;
    $to = $slot;
    return sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [&$to, &$number, null]);
});
$try('an effect as the slot', fn() => sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [$e, 0, null]));
$try('an effect as the filter', fn() => sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [$slot, 0, $e]));
$try('a number as the filter', fn() => sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [$slot, 0, 5]));
$try('an effect as both, the slot told first', fn() => sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [$e, 0, $e]));
$try('a send the device lacks', fn() => [sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [$slot, 9, null]), sondrix_error() === AL_INVALID_VALUE]);
$try('a send', fn() => sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [$slot, 1, $f]));
$try('a slot as the direct filter', fn() => sondrix_source_set($s, AL_DIRECT_FILTER, $slot));
$try('sends only set', fn() => sondrix_source_get($s, AL_AUXILIARY_SEND_FILTER));
$try('air absorption', fn() => [sondrix_source_set($s, AL_AIR_ABSORPTION_FACTOR, 2), sondrix_source_get($s, AL_AIR_ABSORPTION_FACTOR)]);
$try('listener metres per unit', fn() => [sondrix_listener_set(AL_METERS_PER_UNIT, 0.5), sondrix_listener_get(AL_METERS_PER_UNIT)]);
echo "-- another device's objects, another context's slot\n";
$d2 = sondrix_device_open_loopback();
$c2 = sondrix_context_create($d2);
sondrix_context_current($c2);
$e2 = sondrix_effect_create();
$f2 = sondrix_filter_create();
$slot2 = sondrix_slot_create();
sondrix_context_current($c);
$try('effect of another device in a slot', fn() => sondrix_slot_set($slot, AL_EFFECTSLOT_EFFECT, $e2));
$try('filter of another device', fn() => sondrix_source_set($s, AL_DIRECT_FILTER, $f2));
$try('slot of another context', fn() => sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [$slot2, 0, null]));
$try('its own objects while the other context is current', function () use ($c2, $e, $slot, $s) {
    sondrix_context_current($c2);
    return [sondrix_slot_set($slot, AL_EFFECTSLOT_EFFECT, $e), sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [$slot, 0, null]),
            sondrix_effect_get($e, AL_EFFECT_TYPE) === AL_EFFECT_EAXREVERB];
});
sondrix_context_current($c);
echo "-- ended handles and other kinds\n";
sondrix_effect_destroy($e);
sondrix_filter_destroy($f);
sondrix_slot_destroy($slot);
foreach (['sondrix_effect_get' => [$e, AL_EFFECT_TYPE], 'sondrix_filter_set' => [$f, AL_FILTER_TYPE, 1],
          'sondrix_slot_get' => [$slot, AL_EFFECTSLOT_GAIN], 'sondrix_effect_destroy' => [$f2],
          'sondrix_slot_destroy' => [$e2], 'sondrix_filter_get' => [$s, AL_FILTER_TYPE]] as $fn => $args) {
    $try($fn, fn() => $fn(...$args));
}
$try('a released effect in a slot', fn() => sondrix_slot_set($slot2, AL_EFFECTSLOT_EFFECT, $e));
echo count(sondrix_effect_presets()), " presets, the first ", sondrix_effect_presets()[0], "\n";
?>
--EXPECTF--
-- no current context: handles with no object, whose calls reach nothing
Sondrix(Effect) Sondrix(Filter) Sondrix(EffectSlot)
int(1)
bool(true)
float(0)
bool(true)
-- types
vocal morpher: 
Warning: sondrix_effect_create(): Unsupported effect type. in %s on line %d
bool(false)
effect type 12345: 
Warning: sondrix_effect_create(): Unsupported effect type. in %s on line %d
bool(false)
a filter type as an effect type: 
Warning: sondrix_effect_create(): Unsupported effect type. in %s on line %d
bool(false)
filter type 0: 
Warning: sondrix_filter_create(): Unsupported filter type. in %s on line %d
bool(false)
filter type 4: 
Warning: sondrix_filter_create(): Unsupported filter type. in %s on line %d
bool(false)
set the vocal morpher later: 
Warning: sondrix_effect_set(): Unsupported effect type. in %s on line %d
bool(false)
type kept: echo, error left: 0
-- parameters of another type
reverb decay limit on an echo: 
Warning: sondrix_effect_set(): Invalid property. in %s on line %d
bool(false)
an EAX pan on an echo: 
Warning: sondrix_effect_get(): Invalid property. in %s on line %d
bool(false)
a band-pass gain HF on a high-pass: 
Warning: sondrix_filter_set(): Invalid property. in %s on line %d
bool(false)
its own gain LF: bool(true)
a value out of range reaches the library: array(2) {
  [0]=>
  bool(true)
  [1]=>
  bool(true)
}
a pan vector needs an array: 
Warning: sondrix_effect_set(): Non array setting passed for array property. in %s on line %d
bool(false)
and three elements: 
Warning: sondrix_effect_set(): setting[2] not found. in %s on line %d
bool(false)
a pan vector: array(2) {
  [0]=>
  bool(true)
  [1]=>
  array(3) {
    [0]=>
    float(0.5)
    [1]=>
    float(0)
    [2]=>
    float(0)
  }
}
-- presets
unknown preset: 
Warning: sondrix_effect_preset(): Unknown preset. in %s on line %d
bool(false)
a preset: array(2) {
  [0]=>
  bool(true)
  [1]=>
  bool(true)
}
a preset over another leaves nothing of the first: array(0) {
}
every name made at run time is found; one a letter short, long or off is not: array(2) {
  [0]=>
  bool(true)
  [1]=>
  int(0)
}
-- slots
the effect of a slot only sets: 
Warning: sondrix_slot_get(): Invalid property. in %s on line %d
bool(false)
a filter as its effect: TypeError: sondrix_slot_set(): supplied resource is not a valid Sondrix(Effect) resource
a number as its effect: TypeError: sondrix_slot_set(): Argument #3 ($value) must be of type Sondrix(Effect) resource or null, int given
null empties it: bool(true)
its gain: array(2) {
  [0]=>
  bool(true)
  [1]=>
  float(0.5)
}
an unknown code: 
Warning: sondrix_slot_set(): Invalid property. in %s on line %d
bool(false)
-- sends and the direct filter
a send not an array: 
Warning: sondrix_source_set(): Non array setting passed for array property. in %s on line %d
bool(false)
a send of two: 
Warning: sondrix_source_set(): setting[2] not found. in %s on line %d
bool(false)
a send with a hole: 
Warning: sondrix_source_set(): setting[1] not found. in %s on line %d
bool(false)
a send in another key order: bool(true)
a send through references: bool(true)
an effect as the slot: TypeError: sondrix_source_set(): supplied resource is not a valid Sondrix(EffectSlot) resource
an effect as the filter: TypeError: sondrix_source_set(): supplied resource is not a valid Sondrix(Filter) resource
a number as the filter: TypeError: sondrix_source_set(): Argument #3 ($value) [2] must be of type Sondrix(Filter) resource or null, int given
an effect as both, the slot told first: TypeError: sondrix_source_set(): supplied resource is not a valid Sondrix(EffectSlot) resource
a send the device lacks: array(2) {
  [0]=>
  bool(true)
  [1]=>
  bool(true)
}
a send: bool(true)
a slot as the direct filter: TypeError: sondrix_source_set(): supplied resource is not a valid Sondrix(Filter) resource
sends only set: 
Warning: sondrix_source_get(): Invalid property. in %s on line %d
bool(false)
air absorption: array(2) {
  [0]=>
  bool(true)
  [1]=>
  float(2)
}
listener metres per unit: array(2) {
  [0]=>
  bool(true)
  [1]=>
  float(0.5)
}
-- another device's objects, another context's slot
effect of another device in a slot: 
Warning: sondrix_slot_set(): Effect belongs to another device. in %s on line %d
bool(false)
filter of another device: 
Warning: sondrix_source_set(): Filter belongs to another device. in %s on line %d
bool(false)
slot of another context: 
Warning: sondrix_source_set(): Effect slot belongs to another context. in %s on line %d
bool(false)
its own objects while the other context is current: array(3) {
  [0]=>
  bool(true)
  [1]=>
  bool(true)
  [2]=>
  bool(true)
}
-- ended handles and other kinds
sondrix_effect_get: TypeError: sondrix_effect_get(): supplied resource is not a valid Sondrix(Effect) resource
sondrix_filter_set: TypeError: sondrix_filter_set(): supplied resource is not a valid Sondrix(Filter) resource
sondrix_slot_get: TypeError: sondrix_slot_get(): supplied resource is not a valid Sondrix(EffectSlot) resource
sondrix_effect_destroy: TypeError: sondrix_effect_destroy(): supplied resource is not a valid Sondrix(Effect) resource
sondrix_slot_destroy: TypeError: sondrix_slot_destroy(): supplied resource is not a valid Sondrix(EffectSlot) resource
sondrix_filter_get: TypeError: sondrix_filter_get(): supplied resource is not a valid Sondrix(Filter) resource
a released effect in a slot: TypeError: sondrix_slot_set(): supplied resource is not a valid Sondrix(Effect) resource
113 presets, the first generic
