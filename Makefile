# Two entry points: `make run` builds and starts Motra, `make test` builds and runs every test.
BUILD ?= build
JOBS  ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: run test build deps configure bench clean fuzz

deps:
	@bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD) && ./motra

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --timeout 600

bench: build
	$(BUILD)/bench/seek_bench
	$(BUILD)/bench/eval_bench
	$(BUILD)/bench/analysis_bench

# The data-table and presets-file readers under libFuzzer with AddressSanitizer and UBSan
# (the test run does the same for 30 s); skipped with a message when clang's fuzzer
# runtime is missing.
fuzz: deps
	@bash scripts/fuzz.sh $(FUZZ_SECONDS) $(BUILD)/fuzz || [ $$? -eq 77 ]

clean:
	rm -rf $(BUILD)
