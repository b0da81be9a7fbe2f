// PHP streams as libsndfile's virtual I/O. Positions are counted from where the file
// starts in the stream, so a sound file may sit inside a larger one.
#include "src/file/stream.h"
#include "src/core/held_fatal.h"
#include "src/file/file_error.h"
#include <cerrno>
#include "ext/standard/file.h"
#include "main/php_memory_streams.h"
#include "main/streams/php_stream_userspace.h"
#include <cstring>
#include <unistd.h>

using namespace sondrix;

namespace {

// The engine's two resource types of streams, fixed once it has started.
int stream_type = -1, persistent_stream_type = -1;

// The stream of a resource while it is open: the script may close a stream it passed in.
php_stream *live(const zend_resource *res)
{
    if (res && (res->type == stream_type || res->type == persistent_stream_type)) {
        return static_cast<php_stream *>(res->ptr);
    }
    return nullptr;
}

// What fopen() uses when given no context.
php_stream_context *default_context()
{
    return static_cast<php_stream_context *>(php_stream_context_from_zval(nullptr, 0));
}

// A script's exit(), exception or fatal error inside a stream wrapper ends the work at once.
php_stream *usable(void *user)
{
    return UNEXPECTED(EG(exception) || fatal_held()) ? nullptr : static_cast<FileStream *>(user)->stream();
}

sf_count_t position(void *user)
{
    php_stream *s = usable(user);
    return s ? php_stream_tell(s) - static_cast<FileStream *>(user)->base : -1;
}

sf_count_t io_tell(void *user)
{
    return holding_fatal(-1, [&] { return position(user); });
}

sf_count_t seek_to(sf_count_t offset, int whence, void *user)
{
    php_stream *s = usable(user);
    if (!s) {
        return -1;
    }
    if (whence == SEEK_SET) {
        offset += static_cast<FileStream *>(user)->base;
    }
    if (php_stream_seek(s, static_cast<zend_off_t>(offset), whence) != 0) {
        return -1;
    }
    return position(user);
}

sf_count_t io_seek(sf_count_t offset, int whence, void *user)
{
    return holding_fatal(-1, [&] { return seek_to(offset, whence, user); });
}

// By seeking, which every seekable stream can (stat sizes are not all current).
sf_count_t length_of(void *user)
{
    php_stream *s = usable(user);
    if (!s) {
        return -1;
    }
    zend_off_t at = php_stream_tell(s);
    if (at < 0 || php_stream_seek(s, 0, SEEK_END) != 0) {
        return -1;
    }
    zend_off_t end = php_stream_tell(s);
    php_stream_seek(s, at, SEEK_SET);
    return end - static_cast<FileStream *>(user)->base;
}

sf_count_t io_length(void *user)
{
    return holding_fatal(-1, [&] { return length_of(user); });
}

// libsndfile asks once and takes a short count as the end: read until the count or
// the stream's end, which network streams reach in pieces.
sf_count_t read_upto(void *to, sf_count_t count, void *user)
{
    sf_count_t done = 0;
    while (done < count) {
        php_stream *s = usable(user);
        if (!s) {
            break;
        }
        ssize_t got = php_stream_read(s, static_cast<char *>(to) + done, static_cast<size_t>(count - done));
        if (got <= 0) {
            break;
        }
        done += got;
    }
    return done;
}

sf_count_t io_read(void *to, sf_count_t count, void *user)
{
    return holding_fatal(0, [&] { return read_upto(to, count, user); });
}

sf_count_t io_write(const void *from, sf_count_t count, void *user)
{
    auto *file = static_cast<FileStream *>(user);
    int err = 0;  // the system's word on a refusal, where the stream's own write asked it
    ssize_t put = holding_fatal(-1, [&] {
        php_stream *s = usable(user);
        if (!s) {
            return static_cast<ssize_t>(-1);
        }
        errno = 0;
        ssize_t wrote = php_stream_write(s, static_cast<const char *>(from), static_cast<size_t>(count));
        err = errno;
        return wrote;
    });
    if (put < count) {
        note_write_error(err, file->err);
        file->failed = true;
        return put > 0 ? put : 0;
    }
    return put;
}

// Streams whose seeks land where they say: plain files (not pipes), memory, data: URLs,
// and a stream wrapper of the script's that has stream_seek. Any other (compressed,
// filtered, a wrapper without stream_seek, the network) is read whole first, as a pipe
// is: a seek in those reaches other bytes, or none.
bool seekable(php_stream *s)
{
    if (!s->ops->seek || (s->flags & PHP_STREAM_FLAG_NO_SEEK) || s->readfilters.head || s->writefilters.head ||
        php_stream_tell(s) < 0) {
        return false;
    }
    if (php_stream_is(s, PHP_STREAM_IS_STDIO) || php_stream_is(s, PHP_STREAM_IS_MEMORY) ||
        php_stream_is(s, PHP_STREAM_IS_TEMP) || php_stream_is(s, &php_stream_rfc2397_ops)) {
        return true;
    }
    if (!php_stream_is(s, PHP_STREAM_IS_USERSPACE)) {
        return false;
    }
    // A wrapper without stream_seek is found out by a seek where the stream stands, which
    // the engine then refuses with a warning of its own, not the script's to see.
    int reporting = EG(error_reporting);
    EG(error_reporting) = 0;
    bool seeks = php_stream_seek(s, php_stream_tell(s), SEEK_SET) == 0;
    EG(error_reporting) = reporting;
    return seeks && !EG(exception);
}

// A stream the script opened for reading only takes no file.
bool writable(php_stream *s)
{
    return strpbrk(s->mode, "waxc+") != nullptr;
}

void let_go(zend_resource *res, bool own)
{
    if (!res) {
        return;
    }
    if (own && !fatal_held()) {  // else the engine closes it once the request has ended
        if (php_stream *s = live(res)) {
            php_stream_close(s);
        }
    }
    zend_list_delete(res);  // our own reference
}

// A path as fopen() opens it, or a stream the script holds; our reference on either.
Outcome take(zval *file, uint32_t arg, bool write, zend_resource *&res, php_stream *&stream, bool &own)
{
    if (Z_TYPE_P(file) == IS_RESOURCE) {
        stream = static_cast<php_stream *>(zend_fetch_resource2_ex(file, "stream", stream_type, persistent_stream_type));
        if (!stream) {
            return Outcome::threw;
        }
        res = Z_RES_P(file);
        own = false;
    } else if (Z_TYPE_P(file) == IS_STRING) {
        if (UNEXPECTED(zend_char_has_nul_byte(Z_STRVAL_P(file), Z_STRLEN_P(file)))) {
            zend_argument_value_error(arg, "must not contain any null bytes");
            return Outcome::threw;
        }
        // No REPORT_ERRORS: one line of ours, after the engine's own open_basedir warning.
        errno = 0;
        php_stream *s = php_stream_open_wrapper_ex(Z_STRVAL_P(file), write ? "wb" : "rb", 0, nullptr,
                                                   default_context());
        if (UNEXPECTED(EG(exception))) {
            if (s) {
                php_stream_close(s);
            }
            return Outcome::threw;
        }
        if (!s) {
            warn_because("Unable to open file.", {errno});
            return Outcome::warned;
        }
        res = s->res;
        stream = s;
        own = true;
    } else {
        zend_argument_type_error(arg, "must be of type resource|string, %s given", zend_zval_type_name(file));
        return Outcome::threw;
    }
    GC_ADDREF(res);
    return Outcome::ok;
}

// Both streams let go of, the file's and the one it goes to.
void let_go_both(FileStream &file)
{
    let_go(file.res, file.own);
    let_go(file.target, file.target_own);
    file.res = file.target = nullptr;
}

// The most of a stream that cannot seek that is copied to be read: an endless one (a
// device, a network answer that never ends) would otherwise fill the disk.
constexpr size_t most_copied = size_t(1) << 30;

// The rest of a stream that cannot seek, in a temporary one (memory, then a file); null
// with the warning given.
php_stream *copy_to_temporary(php_stream *from)
{
    php_stream *temp = php_stream_temp_new();
    size_t copied = 0;
    bool whole = temp && php_stream_copy_to_stream_ex(from, temp, most_copied + 1, &copied) == SUCCESS &&
                 copied <= most_copied && php_stream_seek(temp, 0, SEEK_SET) == 0;
    if (whole) {
        return temp;
    }
    if (temp) {
        php_stream_close(temp);
    }
    if (!EG(exception)) {
        warn(copied > most_copied ? "File too long." : "Unable to open file.");
    }
    return nullptr;
}

}  // namespace

php_stream *FileStream::stream() const
{
    return live(res);
}

bool FileStream::directory() const
{
    php_stream *s = stream();
    if (!s || !php_stream_is(s, PHP_STREAM_IS_STDIO)) {
        return false;  // a stream wrapper without stat would warn of it
    }
    php_stream_statbuf st;
    return php_stream_stat(s, &st) == 0 && S_ISDIR(st.sb.st_mode);
}

SNDFILE *sondrix::open_sound(FileStream &file, int mode, SF_INFO *info)
{
    static SF_VIRTUAL_IO io = {io_length, io_seek, io_read, io_write, io_tell};
    if (file.fd >= 0) {
        // A copy of its own, which it closes: libsndfile closes the descriptor of an open it
        // refuses even when told not to, and another thread may have that number by then.
        int own = dup(file.fd);
        return own >= 0 ? sf_open_fd(own, mode, info, 1) : nullptr;
    }
    SNDFILE *sound = sf_open_virtual(&io, mode, info, &file);
    if (UNEXPECTED(fatal_held())) {
        if (sound) {
            sf_close(sound);
        }
        raise_held_fatal();
        return nullptr;
    }
    return sound;
}

Outcome sondrix::open_stream(zval *file, uint32_t arg, Opening opening, FileStream &out)
{
    out = FileStream{};
    zend_resource *res;
    php_stream *s;
    bool own;
    if (Outcome taken = take(file, arg, opening != Opening::read, res, s, own); taken != Outcome::ok) {
        return taken;
    }
    bool refused = opening != Opening::read && !writable(s);
    // A stream opened to append writes every byte at its end, a header rewritten too.
    bool in_place = seekable(s) && !(opening == Opening::write && strchr(s->mode, 'a'));
    if (UNEXPECTED(EG(exception))) {  // thrown by a wrapper's stream_seek
        let_go(res, own);
        return Outcome::threw;
    }
    php_stream *temp = nullptr;
    if (!refused && !in_place) {
        temp = opening == Opening::read ? copy_to_temporary(s) : php_stream_temp_new();
        if (!temp && opening == Opening::read) {  // warned there
            let_go(res, own);
            return EG(exception) ? Outcome::threw : Outcome::warned;
        }
    }
    if (refused || (!in_place && !temp)) {
        let_go(res, own);
        warn("Unable to open file.");
        return Outcome::warned;
    }
    if (temp && opening == Opening::read) {
        let_go(res, own);  // read whole: the temporary copy is the file
        res = nullptr;
    }
    if (temp) {
        out.target = res;
        out.target_own = own;
        res = temp->res;
        own = true;
        GC_ADDREF(res);
    }
    out.res = res;
    out.own = own;
    php_stream *at = temp ? temp : s;
    // A plain file of our own goes to libsndfile as its descriptor: every read, seek and
    // write is then one system call, as in C, rather than a walk through the stream layer.
    // A stream the script holds keeps its own position and buffer, so it stays a stream.
    // One the plain files' wrapper has just opened holds nothing to sync with its
    // descriptor, which the cast for select() hands over without a flush and a seek.
    int fd;
    if (own && in_place && php_stream_is(at, PHP_STREAM_IS_STDIO) && at->wrapper == &php_plain_files_wrapper &&
        php_stream_cast(at, PHP_STREAM_AS_FD_FOR_SELECT | PHP_STREAM_CAST_INTERNAL, reinterpret_cast<void **>(&fd), 0) ==
            SUCCESS) {
        out.fd = fd;  // read from its start, where it was just opened
        return Outcome::ok;
    }
    out.base = seekable(at) ? php_stream_tell(at) : 0;
    return Outcome::ok;
}

void sondrix::look_up_stream_types()
{
    stream_type = php_file_le_stream();
    persistent_stream_type = php_file_le_pstream();
}

bool sondrix::finish_stream(FileStream &file)
{
    bool whole = !file.failed;
    if (UNEXPECTED(fatal_held())) {
        whole = false;  // nothing more of the script's runs: no copy, no flush
    } else if (php_stream *target = live(file.target)) {
        php_stream *s = file.stream();
        size_t copied;
        errno = 0;
        whole = whole && s && php_stream_seek(s, 0, SEEK_SET) == 0 &&
                php_stream_copy_to_stream_ex(s, target, PHP_STREAM_COPY_ALL, &copied) == SUCCESS;
        whole = php_stream_flush(target) == 0 && whole;
        if (!whole) {
            note_write_error(errno);
        }
    } else if (file.target) {
        whole = false;  // the script closed the stream it passed in
    } else if (php_stream *s = file.stream()) {
        whole = php_stream_flush(s) == 0 && whole;
    } else {
        whole = false;
    }
    let_go_both(file);
    return whole;
}

void sondrix::drop_stream(FileStream &file, zend_string *created)
{
    bool remove = created && file.own && !file.target;
    let_go_both(file);
    if (remove) {
        const char *path;
        php_stream_wrapper *wrapper = php_stream_locate_url_wrapper(ZSTR_VAL(created), &path, 0);
        if (wrapper && wrapper->wops->unlink) {
            wrapper->wops->unlink(wrapper, path, 0, default_context());
        }
    }
}
