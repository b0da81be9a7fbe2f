#ifndef PHP_SONDRIX_H
#define PHP_SONDRIX_H

extern zend_module_entry sondrix_module_entry;
#define phpext_sondrix_ptr &sondrix_module_entry

#define PHP_SONDRIX_VERSION "0.4.0"

#if defined(ZTS) && defined(COMPILE_DL_SONDRIX)
# pragma GCC visibility push(hidden)
ZEND_TSRMLS_CACHE_EXTERN()
# pragma GCC visibility pop
#endif

#endif
