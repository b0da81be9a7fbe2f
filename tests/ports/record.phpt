--TEST--
Ports: recording into a WAV file through Sondrix and in C making the same calls gives the same file and text: the capture handle's name, its error state and its sample count asked through the device functions
--FILE--
<?php
require __DIR__ . '/ports.inc';
require __DIR__ . '/../capture/capture.inc';
// More than the second recorded, so that every read finds input.
$pcm = '';
for ($i = 0; $i < 70000; $i++) {
    $pcm .= pack('v', ($i * 97) % 30000);
}
$dir = capture_from_file($pcm);
echo port_compare('record', [], ['HOME' => $dir, 'ALSOFT_CONF' => "$dir/alsoft.conf"]), "\n";
?>
--EXPECT--
same text (3 lines), status 0; same render (131118 bytes)
