// Runs PHP requests in many threads at once, as FrankenPHP does: the engine started once,
// then each thread takes its own resources and runs its requests one after another.
//   threads PHP_INI SCRIPT THREADS REQUESTS [FIRST]
// Request r of thread t runs SCRIPT with $argv = [SCRIPT, t, r]; threads are numbered from
// FIRST (0 by default), so that one thread's scene can also run alone.
#include <sapi/embed/php_embed.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>

static const char *script;
static int requests;

static void *run(void *arg)
{
    long thread = (long) arg;
    (void) ts_resource(0);
    for (int r = 0; r < requests; r++) {
        char t[24], q[24];
        snprintf(t, sizeof t, "%ld", thread);
        snprintf(q, sizeof q, "%d", r);
        char *argv[] = {(char *) script, t, q, NULL};
        SG(options) |= SAPI_OPTION_NO_CHDIR;
        SG(request_info).argc = 3;
        SG(request_info).argv = argv;
        if (php_request_startup() == FAILURE) {
            printf("%ld %d request startup failed\n", thread, r);
            continue;
        }
        SG(headers_sent) = 1;
        SG(request_info).no_headers = 1;
        zend_file_handle file;
        zend_stream_init_filename(&file, script);
        php_execute_script(&file);
        zend_destroy_file_handle(&file);
        php_request_shutdown(NULL);
    }
    ts_free_thread();
    return NULL;
}

int main(int argc, char **argv)
{
    if (argc != 5 && argc != 6) {
        fprintf(stderr, "usage: %s PHP_INI SCRIPT THREADS REQUESTS [FIRST]\n", argv[0]);
        return 2;
    }
    long first = argc == 6 ? atol(argv[5]) : 0;
    php_embed_module.php_ini_path_override = argv[1];
    script = argv[2];
    int threads = atoi(argv[3]);
    requests = atoi(argv[4]);
    if (php_embed_init(0, NULL) == FAILURE) {
        fprintf(stderr, "threads: the engine did not start\n");
        return 1;
    }
    pthread_t *ids = calloc((size_t) threads, sizeof *ids);
    for (long t = 0; t < threads; t++) {
        pthread_create(&ids[t], NULL, run, (void *) (first + t));
    }
    for (int t = 0; t < threads; t++) {
        pthread_join(ids[t], NULL);
    }
    free(ids);
    php_embed_shutdown();
    return 0;
}
