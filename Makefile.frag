# The call recorder that the tests load in place of the audio library: `make test` builds
# it first, so the suite runs whole from the PECL archive too. Its own soname, so that
# loading the real library by its path loads the real one.
SONDRIX_RECORDER = $(srcdir)/tests/recorder/lib/libopenal.so.1
SONDRIX_RECORDER_FLAGS = -O1

test: $(SONDRIX_RECORDER)

sondrix-recorder: $(SONDRIX_RECORDER)

$(SONDRIX_RECORDER): $(srcdir)/tests/recorder/recorder.cpp
	mkdir -p $(srcdir)/tests/recorder/lib
	$(CXX) -std=c++17 $(SONDRIX_RECORDER_FLAGS) -Wall -Wextra -fPIC -shared `pkg-config --cflags openal` \
	    -DREAL_OPENAL="\"`pkg-config --variable=libdir openal`/libopenal.so.1\"" -Wl,-soname,libsondrix-recorder.so \
	    -o $@ $(srcdir)/tests/recorder/recorder.cpp -ldl

.PHONY: sondrix-recorder
