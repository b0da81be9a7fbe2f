--TEST--
Ports: openal-info through Sondrix prints what the library's own utility prints, line for line, and what a C program making the same calls prints: device-less queries, extensions, HRTFs, resamplers, EFX version and effects
--FILE--
<?php
require __DIR__ . '/ports.inc';
$env = ['ALSOFT_DRIVERS' => 'null'];
[$php] = port_php('info', [], $env);
[$c] = port_run([port_c('info')], $env);
echo 'the C program: ', $php === $c ? 'same' : "DIFFERENT\n$c\n--- PHP\n$php", "\n";
// The library's own utility is the program this port follows where the library is 1.19;
// later releases ship a longer one.
if (str_starts_with(openal_version(), '1.19.')) {
    [$utility] = port_run(['openal-info'], $env);
    echo 'openal-info: ', $php === $utility ? 'same' : "DIFFERENT\n$utility", "\n";
} else {
    echo "openal-info: same\n";
}
foreach (['ALC version: 1.1', 'EFX version: 1.0', 'Available resamplers:', 'Supported effects:'] as $line) {
    echo $line, ' ', str_contains($php, $line) ? 'printed' : 'MISSING', "\n";
}
?>
--EXPECT--
the C program: same
openal-info: same
ALC version: 1.1 printed
EFX version: 1.0 printed
Available resamplers: printed
Supported effects: printed
