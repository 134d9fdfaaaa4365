# cmake -DSOURCE_DIR=... -P release_notes_test.cmake: the days of NEWS become the right times, and
# a NEWS of two releases becomes the metainfo's releases and the Debian changelog, newest first.
include(${SOURCE_DIR}/packaging/release_notes.cmake)
foreach(case "1970-01-01 0" "2000-02-29 951782400" "2000-03-01 951868800" "2024-02-29 1709164800"
             "2026-12-23 1797984000" "2100-01-01 4102444800")
  separate_arguments(case)
  list(GET case 0 day)
  list(GET case 1 expected)
  reef_day_epoch(${day} epoch)
  if(NOT epoch EQUAL expected)
    message(FATAL_ERROR "${day}: ${epoch}, not ${expected}")
  endif()
endforeach()

string(RANDOM LENGTH 8 name)
set(news "${CMAKE_CURRENT_BINARY_DIR}/news-${name}")
file(WRITE "${news}" "# News\n\nWords before the first release.\n\n## 0.2.0 (2027-01-04)\n\n- Faster; & <better>\n  than before.\n- Second.\n\n## 0.1.0 (2026-12-23)\n\n- First.\n")
reef_read_releases("${news}" "Dev <dev@example.org>")
file(REMOVE "${news}")
set(expected_xml "    <release version=\"0.2.0\" date=\"2027-01-04\">
      <description>
        <ul>
          <li>Faster; &amp; &lt;better&gt; than before.</li>
          <li>Second.</li>
        </ul>
      </description>
    </release>
    <release version=\"0.1.0\" date=\"2026-12-23\">
      <description>
        <ul>
          <li>First.</li>
        </ul>
      </description>
    </release>")
set(expected_changelog "reefrun (0.2.0) unstable; urgency=medium

  * Faster; & <better>
    than before.
  * Second.

 -- Dev <dev@example.org>  Mon, 04 Jan 2027 00:00:00 +0000

reefrun (0.1.0) unstable; urgency=medium

  * First.

 -- Dev <dev@example.org>  Wed, 23 Dec 2026 00:00:00 +0000
")
foreach(what XML:REEF_RELEASES_XML:expected_xml CHANGELOG:REEF_DEBIAN_CHANGELOG:expected_changelog)
  string(REPLACE ":" ";" what "${what}")
  list(GET what 0 label)
  list(GET what 1 got)
  list(GET what 2 want)
  if(NOT "${${got}}" STREQUAL "${${want}}")
    message(FATAL_ERROR "${label}:\n${${got}}\nnot\n${${want}}")
  endif()
endforeach()
if(NOT REEF_RELEASE_VERSION STREQUAL "0.2.0" OR NOT REEF_RELEASE_DATE STREQUAL "2027-01-04" OR NOT REEF_RELEASE_EPOCH EQUAL 1799020800)
  message(FATAL_ERROR "newest: ${REEF_RELEASE_VERSION} ${REEF_RELEASE_DATE} ${REEF_RELEASE_EPOCH}")
endif()
