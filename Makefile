# Front door for building twinpath. Every target first installs missing Debian packages.
#   make play       build and play (ARGS="--seed 7" passes options to the game)
#   make test       build and run the tests
#   make sanitize   the tests under AddressSanitizer + UBSan (build-asan)
#   make bench      Release build (build-release), every benchmark and the window's whole-process figures
#   make web        the browser's game in build-web/ (index.html, wasm, atlases; emscripten, no downloads)
#   make serve      serves build-web/ on 127.0.0.1 (PORT=8000; open http://127.0.0.1:8000/)
#   make install    install into PREFIX (default /usr/local; DESTDIR is honoured)
#   make deb        the Debian package, build/twinpath_<version>_<arch>.deb

JOBS ?= $(shell nproc 2>/dev/null || echo 4)
CMAKE ?= cmake
CTEST ?= ctest
ARGS ?=
PREFIX ?= /usr/local

BUILD := build
ASAN_BUILD := build-asan
RELEASE_BUILD := build-release
BENCHES := $(basename $(notdir $(wildcard bench/*_bench.cpp)))

.PHONY: all deps play test sanitize bench clean web serve install deb

all: test

deps:
	./scripts/install-deps.sh

play: deps
	$(CMAKE) -S . -B $(BUILD)
	$(CMAKE) --build $(BUILD) -j$(JOBS) --target twinpath
	./$(BUILD)/twinpath $(ARGS)

test: deps
	$(CMAKE) -S . -B $(BUILD)
	$(CMAKE) --build $(BUILD) -j$(JOBS)
	cd $(BUILD) && $(CTEST) --output-on-failure -j$(JOBS)

sanitize: deps
	$(CMAKE) -S . -B $(ASAN_BUILD) -DTWINPATH_SANITIZE=ON
	$(CMAKE) --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && $(CTEST) --output-on-failure -j$(JOBS)

bench: deps
	$(CMAKE) -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release -DTWINPATH_BENCH=ON
	@if [ -z "$(BENCHES)" ]; then echo "no benchmarks in bench/"; exit 1; fi
	$(CMAKE) --build $(RELEASE_BUILD) -j$(JOBS) --target $(BENCHES) twinpath
	@set -e; for bench in $(BENCHES); do \
	  echo "== $$bench"; ./$(RELEASE_BUILD)/$$bench; \
	done
	@echo "== window_bench"; ./bench/window_bench.sh ./$(RELEASE_BUILD)/twinpath

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(RELEASE_BUILD) $(WEB_BUILD)

WEB_BUILD := build-web
PORT ?= 8000

web: deps
	$(CMAKE) -S . -B $(BUILD)
	$(CMAKE) --build $(BUILD) -j$(JOBS) --target twinpath-atlas twinpath_words
	JOBS=$(JOBS) ./cmake/web/build-web.sh ./$(BUILD)/twinpath-atlas $(WEB_BUILD)

serve: web
	@echo "twinpath: http://127.0.0.1:$(PORT)/ (Ctrl+C stops)"
	python3 -m http.server $(PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)

# What an install holds: the game and its menu entry, icons and man page.
INSTALLED_TARGETS := twinpath twinpath_desktop_files

install: deps
	$(CMAKE) -S . -B $(BUILD)
	$(CMAKE) --build $(BUILD) -j$(JOBS) --target $(INSTALLED_TARGETS)
	DESTDIR="$(DESTDIR)" $(CMAKE) --install $(BUILD) --prefix "$(PREFIX)"

deb: deps
	$(CMAKE) -S . -B $(BUILD)
	$(CMAKE) --build $(BUILD) -j$(JOBS) --target $(INSTALLED_TARGETS)
	rm -f $(BUILD)/twinpath_*.deb
	cd $(BUILD) && cpack -G DEB

# Fuzzing (clang + libFuzzer, build-fuzz): each target runs FUZZ_SECONDS from the seeds in
# fuzz/corpus/<target>; what it finds new is kept in build-fuzz/corpus/<target>.
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 60
FUZZERS := $(basename $(notdir $(wildcard fuzz/*_fuzz.cpp)))

.PHONY: fuzz
fuzz: deps
	$(CMAKE) -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DTWINPATH_FUZZ=ON -DTWINPATH_WERROR=OFF -DTWINPATH_BENCH=OFF
	$(CMAKE) --build $(FUZZ_BUILD) -j$(JOBS) --target $(FUZZERS)
	@set -e; for fuzzer in $(FUZZERS); do \
	  seeds=fuzz/corpus/$${fuzzer%_fuzz}; mkdir -p $(FUZZ_BUILD)/corpus/$$fuzzer; \
	  echo "== $$fuzzer ($(FUZZ_SECONDS) s)"; \
	  ./$(FUZZ_BUILD)/$$fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    $(FUZZ_BUILD)/corpus/$$fuzzer $$seeds; \
	done
