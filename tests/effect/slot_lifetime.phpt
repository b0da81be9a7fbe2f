--TEST--
Effect slots that come and go: a device reset or a second context after a slot ended never crashes; a new slot is as fresh as the first; a reset that cuts the sends lets go of the slots they held; a send number the device does not have, however large, holds nothing
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
// Each scene ends slots in one way, then changes the device the way that used to read the
// hole a deleted slot left. A crash ends the test here.
function loopback_scene(array $attributes = []): array
{
    $d = sondrix_device_open_loopback(44100, ALC_STEREO_SOFT, ALC_FLOAT_SOFT);
    $c = sondrix_context_create($d, $attributes);
    sondrix_context_current($c);
    return [$d, $c];
}

function reverb_slot()
{
    $slot = sondrix_slot_create();
    $effect = sondrix_effect_create(AL_EFFECT_REVERB);
    sondrix_slot_set($slot, AL_EFFECTSLOT_EFFECT, $effect);
    sondrix_slot_set($slot, AL_EFFECTSLOT_GAIN, 0.25);
    sondrix_slot_set($slot, AL_EFFECTSLOT_AUXILIARY_SEND_AUTO, 0);
    return $slot;
}

$endings = [
    'destroyed' => function () { sondrix_slot_destroy(reverb_slot()); },
    'dropped' => function () { $slot = reverb_slot(); unset($slot); },
    'last send let go' => function () {
        $slot = reverb_slot();
        $s = sondrix_source_create();
        sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [$slot, 0, null]);
        sondrix_slot_destroy($slot);
        sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [null, 0, null]);
    },
    'three, middle first' => function () {
        [$a, $b, $c] = [reverb_slot(), reverb_slot(), reverb_slot()];
        sondrix_slot_destroy($b);
        sondrix_slot_destroy($a);
    },
];
$changes = [
    'reset with HRTF' => fn($d) => sondrix_device_reset($d, [ALC_HRTF_SOFT => true]),
    'reset without' => fn($d) => sondrix_device_reset($d),
    'second context' => fn($d) => is_resource(sondrix_context_create($d)),
];
foreach ($endings as $ending => $end) {
    foreach ($changes as $change => $apply) {
        [$d, $c] = loopback_scene();
        $end();
        $changed = $apply($d);
        $render = strlen(sondrix_device_render($d, 4096));
        // The next slot, made after the change, starts as a new one does.
        $fresh = sondrix_slot_create();
        printf("%-20s %-16s %s, rendered %d bytes; new slot gain %.2f, auto %d\n", $ending, $change,
               $changed ? 'changed' : 'refused', $render, sondrix_slot_get($fresh, AL_EFFECTSLOT_GAIN),
               sondrix_slot_get($fresh, AL_EFFECTSLOT_AUXILIARY_SEND_AUTO));
        sondrix_device_close($d);
        unset($fresh, $c);
    }
}

echo "-- an output device with attributes\n";
$d = sondrix_device_open();
$c = sondrix_context_create($d, [ALC_MAX_AUXILIARY_SENDS => 2, ALC_FREQUENCY => 48000]);
sondrix_context_current($c);
sondrix_slot_destroy(reverb_slot());
var_dump(sondrix_device_reset($d, [ALC_HRTF_SOFT => true]), is_resource(sondrix_context_create($d)));
sondrix_device_close($d);

echo "-- 200 cycles of two slots, then a reset\n";
[$d, $c] = loopback_scene();
for ($i = 0; $i < 200; $i++) {
    $slots = [reverb_slot(), reverb_slot()];
    unset($slots);
}
sondrix_device_reset($d, [ALC_HRTF_SOFT => false]);
echo "live handles: ", count(get_resources('Sondrix(EffectSlot)')), "\n";
sondrix_device_close($d);

echo "-- a reset that cuts the sends\n";
[$d, $c] = loopback_scene([ALC_MAX_AUXILIARY_SENDS => 4]);
$s = sondrix_source_create();
$slots = [];
foreach ([0, 3] as $send) {
    $slots[$send] = sondrix_slot_create();
    sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [$slots[$send], $send, null]);
}
unset($slots);  // the sends hold both
echo "before: ", sondrix_device_get($d, ALC_MAX_AUXILIARY_SENDS), " sends, ",
     count(get_resources('Sondrix(EffectSlot)')), " slots held\n";
sondrix_device_reset($d, [ALC_MAX_AUXILIARY_SENDS => 1]);
echo "after: ", sondrix_device_get($d, ALC_MAX_AUXILIARY_SENDS), " send, ",
     count(get_resources('Sondrix(EffectSlot)')), " slot held\n";
var_dump(sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [null, 3, null]));
sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [null, 0, null]);
echo "send 0 cleared: ", count(get_resources('Sondrix(EffectSlot)')), " slots held\n";
echo "-- the same through a second context with fewer sends\n";
$slot = sondrix_slot_create();
sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [$slot, 0, null]);
sondrix_device_reset($d, [ALC_MAX_AUXILIARY_SENDS => 4]);
$kept = sondrix_slot_create();
sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [$kept, 2, null]);
unset($slot, $kept);
sondrix_context_create($d, [ALC_MAX_AUXILIARY_SENDS => 2]);
echo sondrix_device_get($d, ALC_MAX_AUXILIARY_SENDS), " sends: ", count(get_resources('Sondrix(EffectSlot)')), " slot held\n";
echo "-- send numbers the device does not have: refused by the library, nothing held\n";
sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [null, 0, null]);
foreach ([-1, 2, 2 ** 32, 2 ** 32 + 1, PHP_INT_MAX, PHP_INT_MIN] as $number) {
    $slot = sondrix_slot_create();
    sondrix_error();
    $set = sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [$slot, $number, null]);
    $error = sondrix_error();
    unset($slot);
    printf("%-20s %s, %s, %d held\n", $number, var_export($set, true),
           $error === AL_INVALID_VALUE ? 'AL_INVALID_VALUE' : "error $error", count(get_resources('Sondrix(EffectSlot)')));
}
sondrix_device_close($d);
echo "done\n";
?>
--EXPECT--
destroyed            reset with HRTF  changed, rendered 32768 bytes; new slot gain 1.00, auto 1
destroyed            reset without    changed, rendered 32768 bytes; new slot gain 1.00, auto 1
destroyed            second context   changed, rendered 32768 bytes; new slot gain 1.00, auto 1
dropped              reset with HRTF  changed, rendered 32768 bytes; new slot gain 1.00, auto 1
dropped              reset without    changed, rendered 32768 bytes; new slot gain 1.00, auto 1
dropped              second context   changed, rendered 32768 bytes; new slot gain 1.00, auto 1
last send let go     reset with HRTF  changed, rendered 32768 bytes; new slot gain 1.00, auto 1
last send let go     reset without    changed, rendered 32768 bytes; new slot gain 1.00, auto 1
last send let go     second context   changed, rendered 32768 bytes; new slot gain 1.00, auto 1
three, middle first  reset with HRTF  changed, rendered 32768 bytes; new slot gain 1.00, auto 1
three, middle first  reset without    changed, rendered 32768 bytes; new slot gain 1.00, auto 1
three, middle first  second context   changed, rendered 32768 bytes; new slot gain 1.00, auto 1
-- an output device with attributes
bool(true)
bool(true)
-- 200 cycles of two slots, then a reset
live handles: 0
-- a reset that cuts the sends
before: 4 sends, 2 slots held
after: 1 send, 1 slot held
bool(true)
send 0 cleared: 0 slots held
-- the same through a second context with fewer sends
2 sends: 1 slot held
-- send numbers the device does not have: refused by the library, nothing held
-1                   true, AL_INVALID_VALUE, 0 held
2                    true, AL_INVALID_VALUE, 0 held
4294967296           true, AL_INVALID_VALUE, 0 held
4294967297           true, AL_INVALID_VALUE, 0 held
9223372036854775807  true, AL_INVALID_VALUE, 0 held
-9223372036854775808 true, AL_INVALID_VALUE, 0 held
done
