--TEST--
The library's own answers: device-less and capture-handle queries, extensions, enum values and error texts by which side asks, EFX version, the device clock, resampler names, the gain limit, each refusal with its message
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
require __DIR__ . '/../capture/capture.inc';
$dir = capture_from_file(str_repeat("\x01\x02", 4000), 'null,alsa');
function show(string $what, callable $call): void
{
    try {
        $r = $call();
        echo str_pad($what, 46), is_array($r) ? '[' . implode(', ', array_map('gettype', $r)) . ']' : var_export($r, true), "\n";
    } catch (Throwable $e) {
        echo str_pad($what, 46), get_class($e), ': ', $e->getMessage(), "\n";
    }
}
set_error_handler(function ($no, $message) { echo "  warning: $message\n"; return true; });

echo "-- no device\n";
show('major.minor', fn() => sondrix_device_get(null, ALC_MAJOR_VERSION) . '.' . sondrix_device_get(null, ALC_MINOR_VERSION));
show('extensions has loopback', fn() => str_contains(sondrix_device_get(null, ALC_EXTENSIONS), 'ALC_SOFT_loopback'));
foreach (['ALC_FREQUENCY' => ALC_FREQUENCY, 'ALC_DEVICE_SPECIFIER' => ALC_DEVICE_SPECIFIER, 'ALC_CAPTURE_SAMPLES' => ALC_CAPTURE_SAMPLES,
          'ALC_DEVICE_CLOCK_SOFT' => ALC_DEVICE_CLOCK_SOFT] as $name => $code) {
    show("null, $name", fn() => sondrix_device_get(null, $code));
}
show('extension ALC_SOFT_loopback', fn() => sondrix_extension_present(null, 'ALC_SOFT_loopback'));
show('extension AL_EXT_float32, no context', fn() => sondrix_extension_present(null, 'AL_EXT_float32'));
show('extension with a NUL', fn() => sondrix_extension_present(null, "ALC_SOFT_loopback\0x"));
show('error text 0xA001, no context', fn() => sondrix_error_string(0xA001));
show('error text beyond 32 bits', fn() => sondrix_error_string(0x10000A001));

echo "-- enum values\n";
foreach (['AL_EFFECT_DEDICATED_DIALOGUE', 'AL_GAIN', 'ALC_FREQUENCY', 'alc_frequency', 'AL_NOTHING_LIKE_THIS', ''] as $name) {
    show("'$name'", fn() => sondrix_enum_value($name));
}
show('with a NUL', fn() => sondrix_enum_value("AL_GAIN\0"));

echo "-- a loopback device and its context\n";
$d = sondrix_device_open_loopback(48000);
show('error text 0xA001, the device', fn() => sondrix_error_string(0xA001, $d));
show('EFX version', fn() => sondrix_device_get($d, ALC_EFX_MAJOR_VERSION) . '.' . sondrix_device_get($d, ALC_EFX_MINOR_VERSION));
show('extension AL_EXT_float32, device, no context', fn() => sondrix_extension_present($d, 'AL_EXT_float32'));
$c = sondrix_context_create($d);
sondrix_context_current($c);
show('error text 0xA001, context current', fn() => sondrix_error_string(0xA001));
show('error text 0xA001, the device', fn() => sondrix_error_string(0xA001, $d));
show('extension AL_EXT_float32', fn() => sondrix_extension_present($d, 'AL_EXT_float32'));
show('extension AL_EXT_no_such', fn() => sondrix_extension_present($d, 'AL_EXT_no_such'));
show('extension ALC_EXT_EFX', fn() => sondrix_extension_present($d, 'ALC_EXT_EFX'));
show('clock before a render', fn() => sondrix_device_get($d, ALC_DEVICE_CLOCK_SOFT));
sondrix_device_render($d, 4800);
show('clock after 4800 frames at 48 kHz', fn() => sondrix_device_get($d, ALC_DEVICE_CLOCK_SOFT));
show('clock and latency', fn() => sondrix_device_get($d, ALC_DEVICE_CLOCK_LATENCY_SOFT));
show('clock of the pair', fn() => sondrix_device_get($d, ALC_DEVICE_CLOCK_LATENCY_SOFT)[0]);
show('latency is an int', fn() => is_int(sondrix_device_get($d, ALC_DEVICE_LATENCY_SOFT)));
show('ALC_CAPTURE_SAMPLES of an output', fn() => sondrix_device_get($d, ALC_CAPTURE_SAMPLES));

echo "-- resamplers and the gain limit\n";
$n = sondrix_context_get(AL_NUM_RESAMPLERS_SOFT);
$names = [];
for ($i = 0; $i < $n; $i++) {
    $names[] = sondrix_context_get(AL_RESAMPLER_NAME_SOFT, $i);
}
echo 'names: ', library_decides($names, ['1.19' => ['Nearest', 'Linear', 'Cubic', '11th order Sinc', '23rd order Sinc'],
    '1.24' => ['Nearest', 'Linear', 'Cubic Spline', '4-point Gaussian', '11th order Sinc (fast)', '11th order Sinc',
               '23rd order Sinc (fast)', '23rd order Sinc']],
    fn($names) => $names && count(array_unique($names)) === count($names) && !in_array('', $names, true))
    ? 'the library\'s' : implode(', ', $names), "\n";
show('past the last', fn() => sondrix_context_get(AL_RESAMPLER_NAME_SOFT, $n));
show('error after it', fn() => sondrix_error() === AL_INVALID_VALUE);
show('index far beyond int', fn() => sondrix_context_get(AL_RESAMPLER_NAME_SOFT, PHP_INT_MAX));
sondrix_error();
show('no index', fn() => sondrix_context_get(AL_RESAMPLER_NAME_SOFT));
show('an index to a code that takes none', fn() => sondrix_context_get(AL_VENDOR, 0));
show('gain limit', fn() => sondrix_context_get(AL_GAIN_LIMIT_SOFT) >= 1.0);
show('gain limit is read only', fn() => sondrix_context_set(AL_GAIN_LIMIT_SOFT, 2.0));

echo "-- a capture handle\n";
$cap = sondrix_capture_open(null, 8000, AL_FORMAT_MONO16, 100);
show('name', fn() => sondrix_device_get($cap, ALC_CAPTURE_DEVICE_SPECIFIER) === sondrix_device_list(ALC_CAPTURE_DEFAULT_DEVICE_SPECIFIER)[0]);
sondrix_capture_start($cap);
usleep(50000);
show('samples, as the library counts them', fn() => sondrix_device_get($cap, ALC_CAPTURE_SAMPLES) >= 100);
show('available, at most the ring', fn() => sondrix_capture_available($cap));
show('a read of all, at most the ring', fn() => strlen(sondrix_capture_read($cap)));
show('connected', fn() => sondrix_device_get($cap, ALC_CONNECTED));
show('ALC_FREQUENCY of an input', fn() => sondrix_device_get($cap, ALC_FREQUENCY));
show('its error', fn() => sondrix_device_error($cap));
show('error text 0xA001, the input', fn() => sondrix_error_string(0xA001, $cap));
show('extension ALC_EXT_CAPTURE, the input', fn() => sondrix_extension_present($cap, 'ALC_EXT_CAPTURE'));
sondrix_capture_close($cap);
show('ended', fn() => sondrix_device_get($cap, ALC_CAPTURE_SAMPLES));
show('a buffer handle', fn() => sondrix_device_error(sondrix_buffer_create()));
?>
--EXPECT--
-- no device
major.minor                                   '1.1'
extensions has loopback                       true
  warning: sondrix_device_get(): Invalid property.
null, ALC_FREQUENCY                           false
  warning: sondrix_device_get(): Invalid property.
null, ALC_DEVICE_SPECIFIER                    false
  warning: sondrix_device_get(): Invalid property.
null, ALC_CAPTURE_SAMPLES                     false
  warning: sondrix_device_get(): Invalid property.
null, ALC_DEVICE_CLOCK_SOFT                   false
extension ALC_SOFT_loopback                   true
extension AL_EXT_float32, no context          false
extension with a NUL                          ValueError: sondrix_extension_present(): Argument #2 ($name) must not contain any null bytes
error text 0xA001, no context                 'Invalid Device'
error text beyond 32 bits                     ''
-- enum values
'AL_EFFECT_DEDICATED_DIALOGUE'                36865
'AL_GAIN'                                     4106
'ALC_FREQUENCY'                               4103
'alc_frequency'                               0
'AL_NOTHING_LIKE_THIS'                        0
''                                            0
with a NUL                                    ValueError: sondrix_enum_value(): Argument #1 ($name) must not contain any null bytes
-- a loopback device and its context
error text 0xA001, the device                 'Invalid Device'
EFX version                                   '1.0'
extension AL_EXT_float32, device, no context  false
error text 0xA001, context current            'Invalid Name'
error text 0xA001, the device                 'Invalid Device'
extension AL_EXT_float32                      true
extension AL_EXT_no_such                      false
extension ALC_EXT_EFX                         true
clock before a render                         0
clock after 4800 frames at 48 kHz             100000000
clock and latency                             [integer, integer]
clock of the pair                             100000000
latency is an int                             true
  warning: sondrix_device_get(): Invalid property.
ALC_CAPTURE_SAMPLES of an output              false
-- resamplers and the gain limit
names: the library's
past the last                                 ''
error after it                                true
index far beyond int                          ''
  warning: sondrix_context_get(): Invalid property.
no index                                      false
  warning: sondrix_context_get(): Invalid property.
an index to a code that takes none            false
gain limit                                    true
  warning: sondrix_context_set(): Invalid property.
gain limit is read only                       false
-- a capture handle
name                                          true
samples, as the library counts them           true
available, at most the ring                   100
a read of all, at most the ring               200
connected                                     1
  warning: sondrix_device_get(): Invalid property.
ALC_FREQUENCY of an input                     false
its error                                     0
error text 0xA001, the input                  'Invalid Device'
extension ALC_EXT_CAPTURE, the input          true
ended                                         TypeError: sondrix_device_get(): supplied resource is not a valid Sondrix(Device) resource
a buffer handle                               TypeError: sondrix_device_error(): supplied resource is not a valid Sondrix(Device) resource
