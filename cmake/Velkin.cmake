# Helpers that give every folder of src/ its own library, and every folder of
# tests/ its own test binary, each in one call from the folder's CMakeLists.txt.
#
# Layers are enforced at compile time: each target gets a private include root
# of its own (build/include-roots/<target>/) holding symlinks to its own
# folder and to the folders of the libraries it links, directly or through
# them, and nothing else. An include of a folder the target does not link is
# "No such file or directory", so a lower layer can never include a higher one.

set(VELKIN_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)

# The .cpp and .h files below dir, leaving out subfolders that have a
# CMakeLists.txt of their own (they are libraries of their own).
function(velkin_sources out dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${dir}/*/CMakeLists.txt)
  foreach(list_file ${nested})
    get_filename_component(subdir ${list_file} DIRECTORY)
    string(LENGTH "${subdir}/" prefix_length)
    set(kept)
    foreach(file ${files})
      string(SUBSTRING "${file}" 0 ${prefix_length} prefix)
      if(NOT prefix STREQUAL "${subdir}/")
        list(APPEND kept ${file})
      endif()
    endforeach()
    set(files ${kept})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The src/ folders visible to a target that links deps, plus its own.
function(velkin_visible_folders out own)
  set(folders ${own})
  foreach(dep ${ARGN})
    if(TARGET ${dep})
      get_target_property(dep_folders ${dep} VELKIN_FOLDERS)
      if(dep_folders)
        list(APPEND folders ${dep_folders})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# Makes the target's include root: one symlink per visible src/ folder.
function(velkin_include_root target)
  set(root ${VELKIN_INCLUDE_ROOTS}/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${ARGN})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE ${root})
endfunction()

# Common headers, precompiled once for each kind of target and shared with
# REUSE_FROM: Qt Core ones for every library, the widget ones added for
# libraries that show screens, and the same two with GoogleTest, built with
# the tests' flags, for the test binaries. A target whose flags do not fit the
# shared header is told so by -Winvalid-pch.
set(VELKIN_PCH_CORE <QString> <QStringList> <QList> <QVariant> <QDateTime> <QObject> <QPointer>
                    <memory> <vector> <functional> <optional>)
set(VELKIN_PCH_WIDGETS <QWidget> <QLabel> <QPixmap> <QPainter> <QVBoxLayout>)

# Test code needs no speed, and line tables are enough for its stacks; left
# unoptimised it compiles in about three quarters of the time.
function(velkin_test_flags target)
  target_compile_options(${target} PRIVATE -O0 -g1)
endfunction()

# AUTOMOC's file of a target's meta-object code is compiled inside one of
# the target's own batches, not on its own: on its own it spends longer
# loading the shared header than compiling its code.
function(velkin_fold_mocs target)
  set(wrapper ${CMAKE_CURRENT_BINARY_DIR}/${target}_mocs.cpp)
  set(mocs ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp)
  file(CONFIGURE OUTPUT ${wrapper} CONTENT "#include \"${mocs}\"\n")
  set_source_files_properties(${mocs} PROPERTIES HEADER_FILE_ONLY ON)
  set_source_files_properties(${wrapper} PROPERTIES SKIP_AUTOMOC ON)
  target_sources(${target} PRIVATE ${wrapper})
endfunction()

# A target with an empty source that only builds one shared header.
function(velkin_pch_host name widgets test)
  set(source ${CMAKE_BINARY_DIR}/pch-hosts/${name}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// Builds the precompiled header that other targets reuse.\n")
  endif()
  add_library(${name} STATIC ${source})
  set(headers ${VELKIN_PCH_CORE})
  if(widgets)
    target_link_libraries(${name} PRIVATE Qt6::Widgets)
    list(APPEND headers ${VELKIN_PCH_WIDGETS})
  else()
    target_link_libraries(${name} PRIVATE Qt6::Core)
  endif()
  if(test)
    target_link_libraries(${name} PRIVATE GTest::gtest)
    list(APPEND headers <gtest/gtest.h>)
    velkin_test_flags(${name})
  endif()
  target_compile_definitions(${name} PRIVATE VELKIN_BUNDLE_VERSION="${VELKIN_BUNDLE_VERSION}")
  target_precompile_headers(${name} PRIVATE ${headers})
  velkin_fold_mocs(${name})
endfunction()

velkin_pch_host(velkin_pch_core OFF OFF)
velkin_pch_host(velkin_pch_widgets ON OFF)
velkin_pch_host(velkin_pch_test_core OFF ON)
velkin_pch_host(velkin_pch_test_widgets ON ON)

function(velkin_precompile target widgets test)
  set(host velkin_pch)
  if(test)
    string(APPEND host _test)
  endif()
  if(widgets)
    string(APPEND host _widgets)
  else()
    string(APPEND host _core)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${host})
  velkin_fold_mocs(${target})
  # No <target>_EXPORTS macro, which the shared header was built without.
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

function(velkin_uses_widgets out)
  set(result OFF)
  foreach(dep ${ARGN})
    if(dep STREQUAL "Qt6::Widgets" OR dep STREQUAL "velkin_platform_ui")
      set(result ON)
    elseif(TARGET ${dep})
      get_target_property(widgets ${dep} VELKIN_WIDGETS)
      if(widgets)
        set(result ON)
      endif()
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# velkin_library(<name> [DEPS <velkin libraries>] [LINK <other libraries>]
#                [EXCLUDE <file names>])
# A static library of the .cpp files of the calling folder.
function(velkin_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;LINK;EXCLUDE" ${ARGN})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  velkin_sources(srcs ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} ${ARG_LINK})
  target_compile_definitions(${name} PUBLIC VELKIN_BUNDLE_VERSION="${VELKIN_BUNDLE_VERSION}")
  velkin_visible_folders(folders ${folder} ${ARG_DEPS})
  velkin_uses_widgets(widgets ${ARG_DEPS} ${ARG_LINK})
  set_target_properties(${name} PROPERTIES VELKIN_FOLDERS "${folders}" VELKIN_WIDGETS ${widgets})
  velkin_include_root(${name} ${folders})
  velkin_precompile(${name} ${widgets} OFF)
endfunction()

# velkin_executable(<name> SOURCES <files> DEPS <velkin libraries>)
function(velkin_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${VELKIN_RESOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  velkin_visible_folders(folders "" ${ARG_DEPS})
  velkin_include_root(${name} ${folders})
endfunction()

# velkin_test(<name> DEPS <velkin libraries> [SUPPORT <test support libraries>]
#             [RESOURCE_LOCK <name>] [SLOW])
# One GoogleTest binary of the .cpp files of the calling tests/ folder; each
# test case is its own CTest entry, named <name>.<Suite>.<Case>. Cases run in
# parallel with every other case, except with those that hold the same
# RESOURCE_LOCK (cases that share outside state, such as a service account).
# The cases of a SLOW binary (the web engine, two devices syncing) take
# seconds each: a parallel run starts them first and ends on short ones.
function(velkin_test name)
  cmake_parse_arguments(ARG "LOADS_BROWSER_MODULE;SLOW" "RESOURCE_LOCK" "DEPS;SUPPORT" ${ARGN})
  velkin_sources(srcs ${CMAKE_CURRENT_SOURCE_DIR})
  set(target test_${name})
  velkin_uses_widgets(widgets ${ARG_DEPS})
  if(widgets)
    add_executable(${target} ${srcs} ${VELKIN_RESOURCES})
    target_link_libraries(${target} PRIVATE velkin_test_main_gui)
  else()
    add_executable(${target} ${srcs})
    target_link_libraries(${target} PRIVATE velkin_test_main_core)
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} ${ARG_SUPPORT} GTest::gtest Qt6::Test)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support ${CMAKE_CURRENT_SOURCE_DIR})
  velkin_visible_folders(folders "" ${ARG_DEPS})
  velkin_include_root(${target} ${folders})
  velkin_precompile(${target} ${widgets} ON)
  velkin_test_flags(${target})
  # Qt WebEngine's own code frees some objects through a base class of
  # another size; AddressSanitizer's size check is off for binaries that
  # load it, every other check stays on.
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
  if(ARG_RESOURCE_LOCK)
    list(APPEND properties RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
  endif()
  if("platform/web" IN_LIST folders)
    list(APPEND properties ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::new_delete_type_mismatch=0")
  endif()
  if(ARG_SLOW)
    list(APPEND properties COST 5)
  endif()
  # A binary that loads the browser module as the app does: it exports its
  # symbols, and the module's copies of the lower layers (which give way to
  # them) are no ODR fault.
  if(ARG_LOADS_BROWSER_MODULE)
    set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
    add_dependencies(${target} velkin_browser_module)
    list(APPEND properties ENVIRONMENT_MODIFICATION
         "ASAN_OPTIONS=string_append::new_delete_type_mismatch=0:detect_odr_violation=0")
  endif()
  # Parameterised cases keep their index in the name: their values may print
  # as bytes that differ from run to run.
  gtest_discover_tests(${target} TEST_PREFIX "${name}." NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ${properties})
endfunction()
