# make run  — installs what is missing, builds and starts Vendrix (ARGS="--perfil=tienda" to choose a profile)
# make test — installs what is missing, builds and runs every test
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench clean

deps:
	@scripts/install-deps.sh

# Warnings are errors: a new one fails the build, and so CI.
configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -g0 -DNDEBUG" \
		-DCMAKE_COMPILE_WARNING_AS_ERROR=ON > /dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/src/vendrix $(ARGS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

bench: build
	./$(BUILD)/bench/storage/bench_storage

clean:
	rm -rf $(BUILD)
