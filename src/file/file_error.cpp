/*
 * Keeps a file function's last warning and its error number in module globals: FileCall empties
 * the record on entry, warnings fill it while the call lasts, and sondrix_file_error() reads it
 * afterwards.
 */
#include "src/file/file_error.h"
#include "src/core/owners.h"
#include <cstdio>
#include <cstring>

using namespace sondrix;

FileCall::FileCall()
{
    SONDRIX_G(file_call) = true;
    SONDRIX_G(file_error)[0] = '\0';
    SONDRIX_G(file_errno) = 0;
    // note_write_error() sets this only while it is 0, so a number left from an earlier call would
    // hide this one's.
    SONDRIX_G(write_errno) = 0;
}

FileCall::~FileCall()
{
    SONDRIX_G(file_call) = false;
}

void sondrix::keep_file_warning(const char *message, int err)
{
    if (SONDRIX_G(file_call)) {
        char *kept = SONDRIX_G(file_error);
        size_t length = strnlen(message, sizeof SONDRIX_G(file_error) - 1);
        memcpy(kept, message, length);
        kept[length] = '\0';
        SONDRIX_G(file_errno) = err;
    }
}

void sondrix::warn_because(const char *message, Cause cause)
{
    // libsndfile's text wins over the error number; an empty text counts as none.
    const char *why = cause.text && *cause.text ? cause.text : cause.err ? strerror(cause.err) : nullptr;
    if (!why) {
        warn(message);
        return;
    }
    char text[256];
    size_t fixed = strlen(message);
    if (fixed && message[fixed - 1] == '.') {
        fixed--;
    }
    size_t said = strlen(why);
    bool stop = said && why[said - 1] != '.';
    snprintf(text, sizeof text, "%.*s: %s%s", static_cast<int>(fixed), message, why, stop ? "." : "");
    php_error_docref(nullptr, E_WARNING, "%s", text);
    // php_error_docref() does not go through warn(), so the text is kept here.
    keep_file_warning(text, cause.err);
}

ZEND_FUNCTION(sondrix_file_error)
{
    // No FileCall here: it would empty the record before it is read.
    ZEND_PARSE_PARAMETERS_NONE();
    array_init(return_value);
    if (SONDRIX_G(file_error)[0]) {
        add_assoc_string(return_value, "message", SONDRIX_G(file_error));
        add_assoc_long(return_value, "errno", SONDRIX_G(file_errno));
    }
}
