--TEST--
Module entry: name, version, functions in registration order, information block
--FILE--
<?php
$ext = new ReflectionExtension('Sondrix functions');
var_dump(extension_loaded('Sondrix functions'), $ext->getVersion(), phpversion('Sondrix functions'));
echo implode("\n", get_extension_funcs('Sondrix functions')), "\n";

ob_start();
$ext->info();
$info = ob_get_clean();
echo $info;
var_dump(str_contains($info, 'Version => ' . $ext->getVersion()));
?>
--EXPECT--
bool(true)
string(5) "0.4.0"
string(5) "0.4.0"
sondrix_device_open
sondrix_device_close
sondrix_context_create
sondrix_context_current
sondrix_context_process
sondrix_context_suspend
sondrix_context_destroy
sondrix_buffer_create
sondrix_buffer_get
sondrix_buffer_set
sondrix_buffer_data
sondrix_buffer_load
sondrix_buffer_destroy
sondrix_source_create
sondrix_source_get
sondrix_source_set
sondrix_source_play
sondrix_source_pause
sondrix_source_stop
sondrix_source_rewind
sondrix_source_destroy
sondrix_listener_get
sondrix_listener_set
sondrix_device_open_loopback
sondrix_device_render
sondrix_device_get
sondrix_device_list
sondrix_device_hrtfs
sondrix_device_reset
sondrix_device_reopen
sondrix_device_error
sondrix_extension_present
sondrix_enum_value
sondrix_error_string
sondrix_context_get
sondrix_context_set
sondrix_error
sondrix_context_defer
sondrix_source_queue
sondrix_source_unqueue
sondrix_capture_open
sondrix_capture_start
sondrix_capture_stop
sondrix_capture_available
sondrix_capture_read
sondrix_capture_close
sondrix_events
sondrix_events_read
sondrix_device_events
sondrix_device_events_read
sondrix_effect_create
sondrix_effect_set
sondrix_effect_get
sondrix_effect_preset
sondrix_effect_presets
sondrix_effect_destroy
sondrix_filter_create
sondrix_filter_set
sondrix_filter_get
sondrix_filter_destroy
sondrix_slot_create
sondrix_slot_set
sondrix_slot_get
sondrix_slot_destroy
sondrix_decoder_open
sondrix_file_error
sondrix_decoder_info
sondrix_decoder_read
sondrix_decoder_seek
sondrix_decoder_close
sondrix_encoder_open
sondrix_encoder_write
sondrix_encoder_close
sondrix_device_render_to

Sondrix functions

Sondrix Extension => enabled
Version => 0.4.0
Can load WAV? => Yes
Can Stream? => Yes
bool(true)
