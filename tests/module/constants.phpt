--TEST--
Constants: the library's names and values, in registration order, case-sensitive
--FILE--
<?php
foreach (get_defined_constants(true)['Sondrix functions'] as $name => $value) {
    printf("%-22s %5d 0x%04X\n", $name, $value, $value);
}
var_dump(AL_LOOPING === ALC_FREQUENCY, AL_BUFFER === ALC_SYNC);
var_dump(defined('AL_GAIN'), defined('al_gain'), defined('Al_Gain'));
?>
--EXPECT--
ALC_FREQUENCY           4103 0x1007
ALC_REFRESH             4104 0x1008
ALC_SYNC                4105 0x1009
AL_FREQUENCY            8193 0x2001
AL_BITS                 8194 0x2002
AL_CHANNELS             8195 0x2003
AL_SIZE                 8196 0x2004
AL_BUFFER               4105 0x1009
AL_SOURCE_RELATIVE       514 0x0202
AL_SOURCE_STATE         4112 0x1010
AL_PITCH                4099 0x1003
AL_GAIN                 4106 0x100A
AL_MIN_GAIN             4109 0x100D
AL_MAX_GAIN             4110 0x100E
AL_MAX_DISTANCE         4131 0x1023
AL_ROLLOFF_FACTOR       4129 0x1021
AL_CONE_OUTER_GAIN      4130 0x1022
AL_CONE_INNER_ANGLE     4097 0x1001
AL_CONE_OUTER_ANGLE     4098 0x1002
AL_REFERENCE_DISTANCE   4128 0x1020
AL_POSITION             4100 0x1004
AL_VELOCITY             4102 0x1006
AL_DIRECTION            4101 0x1005
AL_ORIENTATION          4111 0x100F
AL_FORMAT_MONO8         4352 0x1100
AL_FORMAT_MONO16        4353 0x1101
AL_FORMAT_STEREO8       4354 0x1102
AL_FORMAT_STEREO16      4355 0x1103
AL_INITIAL              4113 0x1011
AL_PLAYING              4114 0x1012
AL_PAUSED               4115 0x1013
AL_STOPPED              4116 0x1014
AL_TRUE                    1 0x0001
AL_FALSE                   0 0x0000
AL_LOOPING              4103 0x1007
bool(true)
bool(true)
bool(true)
bool(false)
bool(false)
