--TEST--
Ports: the library's example programs, through Sondrix and in C making the same calls on a loopback device, print the same text and render the same bytes: HRTF with stereo angles, the offset with its latency in double precision
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/ports.inc';
foreach (['hrtf', 'latency'] as $program) {
    echo "$program: ", port_compare($program, [], ['ALSOFT_DRIVERS' => 'null']), "\n";
}
?>
--EXPECT--
hrtf: same text (8 lines), status 0; same render (176400 bytes)
latency: same text (1 lines), status 0; same render (529200 bytes)
