--TEST--
Argument information: every function's parameters as its parse string gives them
--FILE--
<?php
foreach (get_extension_funcs('Sondrix functions') as $name) {
    $f = new ReflectionFunction($name);
    $params = [];
    foreach ($f->getParameters() as $p) {
        $params[] = trim(($p->getType() ?? '') . ' $' . $p->getName() . ($p->isOptional() ? ' = ?' : ''));
        if ($p->isPassedByReference()) {
            echo "$name takes a reference\n";
        }
    }
    printf("%s(%s) required %d%s\n", $name, implode(', ', $params), $f->getNumberOfRequiredParameters(),
        $f->hasReturnType() ? ': ' . $f->getReturnType() : '');
}
?>
--EXPECT--
sondrix_device_open(string $name = ?) required 0
sondrix_device_close($device) required 1: bool
sondrix_context_create($device, array $attributes = ?) required 1
sondrix_context_current($context) required 1: bool
sondrix_context_process($context) required 1: bool
sondrix_context_suspend($context) required 1: bool
sondrix_context_destroy($context) required 1: bool
sondrix_buffer_create() required 0
sondrix_buffer_get($buffer, int $property) required 2: array|int|false
sondrix_buffer_set($buffer, int $property, mixed $value) required 3: bool
sondrix_buffer_data($buffer, int $format, string $data, int $frequency) required 4: bool
sondrix_buffer_load($buffer, $file, bool $float = ?, array $options = ?) required 2: bool
sondrix_buffer_destroy($buffer) required 1: bool
sondrix_source_create() required 0
sondrix_source_get($source, int $property) required 2: array|int|float|false
sondrix_source_set($source, int $property, mixed $value) required 3: bool
sondrix_source_play($source) required 1: bool
sondrix_source_pause($source) required 1: bool
sondrix_source_stop($source) required 1: bool
sondrix_source_rewind($source) required 1: bool
sondrix_source_destroy($source) required 1: bool
sondrix_listener_get(int $property) required 1: array|float|false
sondrix_listener_set(int $property, mixed $value) required 2: bool
sondrix_device_open_loopback(int $frequency = ?, int $channels = ?, int $type = ?) required 0
sondrix_device_render($device, int $frames) required 2: string|false
sondrix_device_get($device, int $property) required 2: array|string|int|false
sondrix_device_list(int $which = ?) required 0: array|false
sondrix_device_hrtfs($device) required 1: array|false
sondrix_device_reset($device, array $attributes = ?) required 1: bool
sondrix_device_reopen($device, ?string $name = ?, array $attributes = ?) required 1: bool
sondrix_device_error($device = ?) required 0: int
sondrix_extension_present($device, string $name) required 2: bool
sondrix_enum_value(string $name) required 1: int
sondrix_error_string(int $code, $device = ?) required 1: string
sondrix_context_get(int $property, ?int $index = ?) required 1: string|int|float|bool
sondrix_context_set(int $property, mixed $value) required 2: bool
sondrix_error() required 0: int
sondrix_context_defer(bool $defer = ?) required 0: bool
sondrix_source_queue($source, $buffer, $buffers = ?) required 2: bool
sondrix_source_unqueue($source, ?int $count = ?) required 1: array|false
sondrix_capture_open(?string $name = ?, int $frequency = ?, int $format = ?, int $frames = ?) required 0
sondrix_capture_start($capture) required 1: bool
sondrix_capture_stop($capture) required 1: bool
sondrix_capture_available($capture) required 1: int
sondrix_capture_read($capture, ?int $frames = ?) required 1: string|false
sondrix_capture_close($capture) required 1: bool
sondrix_events(array $types, bool $enable = ?) required 1: bool
sondrix_events_read($context = ?) required 0: array
sondrix_device_events(array $types, bool $enable = ?) required 1: bool
sondrix_device_events_read() required 0: array
sondrix_effect_create(int $type = ?) required 0
sondrix_effect_set($effect, int $property, mixed $value) required 3: bool
sondrix_effect_get($effect, int $property) required 2: array|int|float|false
sondrix_effect_preset($effect, string $name) required 2: bool
sondrix_effect_presets() required 0: array
sondrix_effect_destroy($effect) required 1: bool
sondrix_filter_create(int $type = ?) required 0
sondrix_filter_set($filter, int $property, mixed $value) required 3: bool
sondrix_filter_get($filter, int $property) required 2: int|float|false
sondrix_filter_destroy($filter) required 1: bool
sondrix_slot_create() required 0
sondrix_slot_set($slot, int $property, mixed $value) required 3: bool
sondrix_slot_get($slot, int $property) required 2: int|float|false
sondrix_slot_destroy($slot) required 1: bool
sondrix_decoder_open($file, bool $float = ?, array $options = ?) required 1
sondrix_file_error() required 0: array
sondrix_decoder_info($decoder) required 1: array
sondrix_decoder_read($decoder, int $frames) required 2: string|false
sondrix_decoder_seek($decoder, int $frame) required 2: bool
sondrix_decoder_close($decoder) required 1: bool
sondrix_encoder_open($file, string $type, int $frequency, int $channels = ?, int $sample_type = ?, array $options = ?) required 3
sondrix_encoder_write($encoder, string $pcm) required 2: bool
sondrix_encoder_close($encoder) required 1: bool
sondrix_device_render_to($device, $encoder, int $frames) required 3: bool
