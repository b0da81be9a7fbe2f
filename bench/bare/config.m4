PHP_ARG_ENABLE([sondrix_bare], [whether to enable the benchmark's bare built-ins], [AS_HELP_STRING([--enable-sondrix-bare], [Bare built-ins])], [yes])
if test "$PHP_SONDRIX_BARE" != "no"; then
  PHP_NEW_EXTENSION([sondrix_bare], [bare.c], [$ext_shared])
fi
