--TEST--
Device queries: every property of an output and a loopback device, the device lists, HRTFs, device errors, and their refusals
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
$d = sondrix_device_open();
$c = sondrix_context_create($d);
$loop = sondrix_device_open_loopback(48000, ALC_QUAD_SOFT, ALC_INT_SOFT);
$lc = sondrix_context_create($loop);

$properties = ['ALC_FREQUENCY', 'ALC_REFRESH', 'ALC_SYNC', 'ALC_MONO_SOURCES', 'ALC_STEREO_SOURCES', 'ALC_MAJOR_VERSION',
    'ALC_MINOR_VERSION', 'ALC_CONNECTED', 'ALC_HRTF_SOFT', 'ALC_HRTF_STATUS_SOFT', 'ALC_NUM_HRTF_SPECIFIERS_SOFT',
    'ALC_MAX_AUXILIARY_SENDS', 'ALC_OUTPUT_LIMITER_SOFT', 'ALC_FORMAT_CHANNELS_SOFT', 'ALC_FORMAT_TYPE_SOFT',
    'ALC_DEVICE_SPECIFIER', 'ALC_ALL_DEVICES_SPECIFIER', 'ALC_HRTF_SPECIFIER_SOFT', 'AL_GAIN'];
// What the library decides, by its version, for the output device and the loopback one:
// shown as "library's" where the device answers it.
$library = by_library([
    '1.19' => ['ALC_FREQUENCY' => [44100], 'ALC_REFRESH' => [43], 'ALC_NUM_HRTF_SPECIFIERS_SOFT' => [4, 4],
               'ALC_OUTPUT_LIMITER_SOFT' => [1], 'ALC_ALL_DEVICES_SPECIFIER' => [1 => 'Loopback']],
    '1.24' => ['ALC_FREQUENCY' => [48000], 'ALC_REFRESH' => [50], 'ALC_NUM_HRTF_SPECIFIERS_SOFT' => [2, 2],
               'ALC_OUTPUT_LIMITER_SOFT' => [0], 'ALC_ALL_DEVICES_SPECIFIER' => [1 => 'OpenAL Soft']],
], null);
// A library the table does not know: its answers of the right kind and range.
$count = fn($v) => is_int($v) && $v >= 0;
$plausible = ['ALC_FREQUENCY' => [fn($v) => is_int($v) && $v >= 8000], 'ALC_REFRESH' => [fn($v) => is_int($v) && $v >= 1],
    'ALC_NUM_HRTF_SPECIFIERS_SOFT' => [$count, $count], 'ALC_OUTPUT_LIMITER_SOFT' => [fn($v) => $v === 0 || $v === 1],
    'ALC_ALL_DEVICES_SPECIFIER' => [1 => fn($v) => is_string($v) && $v !== '']];
printf("%-30s %-16s %s\n", '', 'output', 'loopback');
foreach ($properties as $name) {
    $row = [];
    foreach ([$d, $loop] as $i => $device) {
        $value = @sondrix_device_get($device, constant($name));
        $row[] = ($library === null ? isset($plausible[$name][$i]) && $plausible[$name][$i]($value)
                : array_key_exists($i, $library[$name] ?? []) && $library[$name][$i] === $value) ? "library's"
            : json_encode($value) . ($value === false ? ' ' . error_get_last()['message'] : '');
        error_clear_last();
    }
    printf("%-30s %-16s %s\n", $name, ...$row);
}
$extensions = explode(' ', sondrix_device_get($loop, ALC_EXTENSIONS));
echo 'extensions include loopback and HRTF: ', json_encode(in_array('ALC_SOFT_loopback', $extensions) && in_array('ALC_SOFT_HRTF', $extensions)), "\n";

echo "-- a query the device does not answer leaves its error pending, read once\n";
var_dump(sondrix_device_get($loop, ALC_REFRESH), sondrix_device_error($loop) === ALC_INVALID_DEVICE, sondrix_device_error($loop) === ALC_NO_ERROR);
var_dump(sondrix_device_error(), sondrix_device_error(null));

echo "-- device lists\n";
foreach (['ALC_ALL_DEVICES_SPECIFIER', 'ALC_DEVICE_SPECIFIER', 'ALC_DEFAULT_ALL_DEVICES_SPECIFIER', 'ALC_DEFAULT_DEVICE_SPECIFIER'] as $name) {
    echo "$name: ", json_encode(sondrix_device_list(constant($name))), "\n";
}
echo 'default: ', json_encode(sondrix_device_list()), "\n";
foreach (['ALC_CAPTURE_DEVICE_SPECIFIER', 'ALC_CAPTURE_DEFAULT_DEVICE_SPECIFIER'] as $name) {
    echo "$name: ", gettype(sondrix_device_list(constant($name))), "\n";
}
var_dump(sondrix_device_list(ALC_FREQUENCY));

echo "-- HRTFs\n";
$hrtfs = sondrix_device_hrtfs($loop);
echo json_encode(library_decides($hrtfs, ['1.19' => ['default-44100', 'default-48000', 'Built-In 44100hz', 'Built-In 48000hz'],
                                           '1.24' => ['Default HRTF', 'Built-In HRTF']],
    fn($names) => $names && count($names) === sondrix_device_get($loop, ALC_NUM_HRTF_SPECIFIERS_SOFT) && !in_array('', $names, true))
    ? "the library's" : $hrtfs), "\n";

echo "-- wrong kinds and ended handles\n";
attempt(fn() => sondrix_device_get($c, ALC_FREQUENCY));
attempt(fn() => sondrix_device_hrtfs($c));
attempt(fn() => sondrix_device_error($c));
attempt(fn() => sondrix_device_error(0));
attempt(fn() => sondrix_device_reset($lc));
attempt(fn() => sondrix_device_list('all'));
sondrix_device_close($d);
foreach (['sondrix_device_get' => [ALC_FREQUENCY], 'sondrix_device_hrtfs' => [], 'sondrix_device_reset' => [[]],
          'sondrix_device_error' => []] as $f => $args) {
    attempt(fn() => $f($d, ...$args));
}
?>
--EXPECTF--
output           loopback
ALC_FREQUENCY                  library's        48000
ALC_REFRESH                    library's        0
ALC_SYNC                       0                0
ALC_MONO_SOURCES               255              255
ALC_STEREO_SOURCES             1                1
ALC_MAJOR_VERSION              1                1
ALC_MINOR_VERSION              1                1
ALC_CONNECTED                  1                1
ALC_HRTF_SOFT                  0                0
ALC_HRTF_STATUS_SOFT           0                0
ALC_NUM_HRTF_SPECIFIERS_SOFT   library's        library's
ALC_MAX_AUXILIARY_SENDS        2                2
ALC_OUTPUT_LIMITER_SOFT        library's        1
ALC_FORMAT_CHANNELS_SOFT       false sondrix_device_get(): Invalid property. 5379
ALC_FORMAT_TYPE_SOFT           false sondrix_device_get(): Invalid property. 5124
ALC_DEVICE_SPECIFIER           "OpenAL Soft"    "OpenAL Soft"
ALC_ALL_DEVICES_SPECIFIER      "No Output"      library's
ALC_HRTF_SPECIFIER_SOFT        ""               ""
AL_GAIN                        false sondrix_device_get(): Invalid property. false sondrix_device_get(): Invalid property.
extensions include loopback and HRTF: true
-- a query the device does not answer leaves its error pending, read once
int(0)
bool(true)
bool(true)
int(0)
int(0)
-- device lists
ALC_ALL_DEVICES_SPECIFIER: ["No Output"]
ALC_DEVICE_SPECIFIER: ["OpenAL Soft"]
ALC_DEFAULT_ALL_DEVICES_SPECIFIER: ["No Output"]
ALC_DEFAULT_DEVICE_SPECIFIER: ["OpenAL Soft"]
default: ["No Output"]
ALC_CAPTURE_DEVICE_SPECIFIER: array
ALC_CAPTURE_DEFAULT_DEVICE_SPECIFIER: array

Warning: sondrix_device_list(): Invalid property. in %s on line %d
bool(false)
-- HRTFs
"the library's"
-- wrong kinds and ended handles
TypeError: sondrix_device_get(): supplied resource is not a valid Sondrix(Device) resource
TypeError: sondrix_device_hrtfs(): supplied resource is not a valid Sondrix(Device) resource
TypeError: sondrix_device_error(): supplied resource is not a valid Sondrix(Device) resource
TypeError: sondrix_device_error(): Argument #1 ($device) must be of type resource or null, int given
TypeError: sondrix_device_reset(): supplied resource is not a valid Sondrix(Device) resource
TypeError: sondrix_device_list(): Argument #1 ($which) must be of type int, string given
TypeError: sondrix_device_get(): supplied resource is not a valid Sondrix(Device) resource
TypeError: sondrix_device_hrtfs(): supplied resource is not a valid Sondrix(Device) resource
TypeError: sondrix_device_reset(): supplied resource is not a valid Sondrix(Device) resource
TypeError: sondrix_device_error(): supplied resource is not a valid Sondrix(Device) resource
