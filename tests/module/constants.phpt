--TEST--
Constants: the library's names and values, in registration order, case-sensitive
--FILE--
<?php
foreach (get_defined_constants(true)['Sondrix functions'] as $name => $value) {
    printf("%-36s %6d 0x%05X\n", $name, $value, $value);
}
var_dump(AL_LOOPING === ALC_FREQUENCY, AL_BUFFER === ALC_SYNC);
var_dump(defined('AL_GAIN'), defined('al_gain'), defined('Al_Gain'));
?>
--EXPECT--
ALC_FREQUENCY                          4103 0x01007
ALC_REFRESH                            4104 0x01008
ALC_SYNC                               4105 0x01009
AL_FREQUENCY                           8193 0x02001
AL_BITS                                8194 0x02002
AL_CHANNELS                            8195 0x02003
AL_SIZE                                8196 0x02004
AL_BUFFER                              4105 0x01009
AL_SOURCE_RELATIVE                      514 0x00202
AL_SOURCE_STATE                        4112 0x01010
AL_PITCH                               4099 0x01003
AL_GAIN                                4106 0x0100A
AL_MIN_GAIN                            4109 0x0100D
AL_MAX_GAIN                            4110 0x0100E
AL_MAX_DISTANCE                        4131 0x01023
AL_ROLLOFF_FACTOR                      4129 0x01021
AL_CONE_OUTER_GAIN                     4130 0x01022
AL_CONE_INNER_ANGLE                    4097 0x01001
AL_CONE_OUTER_ANGLE                    4098 0x01002
AL_REFERENCE_DISTANCE                  4128 0x01020
AL_POSITION                            4100 0x01004
AL_VELOCITY                            4102 0x01006
AL_DIRECTION                           4101 0x01005
AL_ORIENTATION                         4111 0x0100F
AL_FORMAT_MONO8                        4352 0x01100
AL_FORMAT_MONO16                       4353 0x01101
AL_FORMAT_STEREO8                      4354 0x01102
AL_FORMAT_STEREO16                     4355 0x01103
AL_INITIAL                             4113 0x01011
AL_PLAYING                             4114 0x01012
AL_PAUSED                              4115 0x01013
AL_STOPPED                             4116 0x01014
AL_TRUE                                   1 0x00001
AL_FALSE                                  0 0x00000
AL_LOOPING                             4103 0x01007
ALC_MONO_SOURCES                       4112 0x01010
ALC_STEREO_SOURCES                     4113 0x01011
ALC_MAJOR_VERSION                      4096 0x01000
ALC_MINOR_VERSION                      4097 0x01001
ALC_CONNECTED                           787 0x00313
ALC_MAX_AUXILIARY_SENDS              131075 0x20003
ALC_DEVICE_SPECIFIER                   4101 0x01005
ALC_ALL_DEVICES_SPECIFIER              4115 0x01013
ALC_DEFAULT_DEVICE_SPECIFIER           4100 0x01004
ALC_DEFAULT_ALL_DEVICES_SPECIFIER      4114 0x01012
ALC_CAPTURE_DEVICE_SPECIFIER            784 0x00310
ALC_CAPTURE_DEFAULT_DEVICE_SPECIFIER    785 0x00311
ALC_EXTENSIONS                         4102 0x01006
ALC_FORMAT_CHANNELS_SOFT               6544 0x01990
ALC_FORMAT_TYPE_SOFT                   6545 0x01991
ALC_BYTE_SOFT                          5120 0x01400
ALC_UNSIGNED_BYTE_SOFT                 5121 0x01401
ALC_SHORT_SOFT                         5122 0x01402
ALC_UNSIGNED_SHORT_SOFT                5123 0x01403
ALC_INT_SOFT                           5124 0x01404
ALC_UNSIGNED_INT_SOFT                  5125 0x01405
ALC_FLOAT_SOFT                         5126 0x01406
ALC_MONO_SOFT                          5376 0x01500
ALC_STEREO_SOFT                        5377 0x01501
ALC_QUAD_SOFT                          5379 0x01503
ALC_5POINT1_SOFT                       5380 0x01504
ALC_6POINT1_SOFT                       5381 0x01505
ALC_7POINT1_SOFT                       5382 0x01506
ALC_HRTF_SOFT                          6546 0x01992
ALC_DONT_CARE_SOFT                        2 0x00002
ALC_HRTF_STATUS_SOFT                   6547 0x01993
ALC_HRTF_DISABLED_SOFT                    0 0x00000
ALC_HRTF_ENABLED_SOFT                     1 0x00001
ALC_HRTF_DENIED_SOFT                      2 0x00002
ALC_HRTF_REQUIRED_SOFT                    3 0x00003
ALC_HRTF_HEADPHONES_DETECTED_SOFT         4 0x00004
ALC_HRTF_UNSUPPORTED_FORMAT_SOFT          5 0x00005
ALC_NUM_HRTF_SPECIFIERS_SOFT           6548 0x01994
ALC_HRTF_SPECIFIER_SOFT                6549 0x01995
ALC_HRTF_ID_SOFT                       6550 0x01996
ALC_OUTPUT_LIMITER_SOFT                6554 0x0199A
ALC_NO_ERROR                              0 0x00000
ALC_INVALID_DEVICE                    40961 0x0A001
ALC_INVALID_CONTEXT                   40962 0x0A002
ALC_INVALID_ENUM                      40963 0x0A003
ALC_INVALID_VALUE                     40964 0x0A004
ALC_OUT_OF_MEMORY                     40965 0x0A005
AL_DISTANCE_MODEL                     53248 0x0D000
AL_DOPPLER_FACTOR                     49152 0x0C000
AL_SPEED_OF_SOUND                     49155 0x0C003
AL_SOURCE_DISTANCE_MODEL                512 0x00200
AL_NUM_RESAMPLERS_SOFT                 4624 0x01210
AL_DEFAULT_RESAMPLER_SOFT              4625 0x01211
AL_VENDOR                             45057 0x0B001
AL_VERSION                            45058 0x0B002
AL_RENDERER                           45059 0x0B003
AL_EXTENSIONS                         45060 0x0B004
AL_NONE                                   0 0x00000
AL_INVERSE_DISTANCE                   53249 0x0D001
AL_INVERSE_DISTANCE_CLAMPED           53250 0x0D002
AL_LINEAR_DISTANCE                    53251 0x0D003
AL_LINEAR_DISTANCE_CLAMPED            53252 0x0D004
AL_EXPONENT_DISTANCE                  53253 0x0D005
AL_EXPONENT_DISTANCE_CLAMPED          53254 0x0D006
AL_NO_ERROR                               0 0x00000
AL_INVALID_NAME                       40961 0x0A001
AL_INVALID_ENUM                       40962 0x0A002
AL_INVALID_VALUE                      40963 0x0A003
AL_INVALID_OPERATION                  40964 0x0A004
AL_OUT_OF_MEMORY                      40965 0x0A005
AL_SEC_OFFSET                          4132 0x01024
AL_SAMPLE_OFFSET                       4133 0x01025
AL_BYTE_OFFSET                         4134 0x01026
AL_SOURCE_TYPE                         4135 0x01027
AL_STATIC                              4136 0x01028
AL_STREAMING                           4137 0x01029
AL_UNDETERMINED                        4144 0x01030
AL_BUFFERS_QUEUED                      4117 0x01015
AL_BUFFERS_PROCESSED                   4118 0x01016
AL_DIRECT_CHANNELS_SOFT                4147 0x01033
AL_SOURCE_RESAMPLER_SOFT               4626 0x01212
AL_SOURCE_SPATIALIZE_SOFT              4628 0x01214
AL_AUTO_SOFT                              2 0x00002
AL_FORMAT_MONO_FLOAT32                65552 0x10010
AL_FORMAT_STEREO_FLOAT32              65553 0x10011
AL_FORMAT_QUAD16                       4613 0x01205
AL_FORMAT_51CHN16                      4619 0x0120B
AL_FORMAT_61CHN16                      4622 0x0120E
AL_FORMAT_71CHN16                      4625 0x01211
ALC_CAPTURE_SAMPLES                     786 0x00312
bool(true)
bool(true)
bool(true)
bool(false)
bool(false)
