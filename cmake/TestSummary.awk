# Reads the JUnit reports ctest writes (--output-junit) and prints each skipped test with the
# reason it gave, then one line of counts over all reports:
#   tests: N passed, N failed, N skipped
# A GoogleTest skip gives its reason on the line after "...: Skipped"; the project's scripts
# give theirs as "Skipped: reason".

function attribute(line, name,    rest) {
    rest = line
    if (!sub(".*[ \t]" name "=\"", "", rest))
        return ""
    sub(/".*/, "", rest)
    return unescape(rest)
}

function unescape(text) {
    gsub(/&lt;/, "<", text)
    gsub(/&gt;/, ">", text)
    gsub(/&quot;/, "\"", text)
    gsub(/&apos;/, "'", text)
    gsub(/&amp;/, "\\&", text)
    return text
}

/<testcase / {
    name = attribute($0, "name")
    status = attribute($0, "status")
    if (status == "run")
        ++passed
    else if (status == "notrun")
        ++skipped
    else
        ++failed
    inOutput = 0
    afterSkipped = 0
    reason = ""
    lastLine = ""
}

status == "notrun" && /<system-out>/ {
    inOutput = 1
    sub(/.*<system-out>/, "")
}

status == "notrun" && inOutput {
    line = $0
    ended = sub(/<\/system-out>.*/, "", line)
    line = unescape(line)
    if (reason == "") {
        if (afterSkipped)
            reason = line ~ /^\[  SKIPPED \]/ ? "(no reason given)" : line
        else if (line ~ /: Skipped$/)
            afterSkipped = 1
        else if (line ~ /^Skipped: /)
            reason = substr(line, 10)
    }
    if (line != "")
        lastLine = line
    if (ended)
        inOutput = 0
}

status == "notrun" && /<\/testcase>/ {
    if (!listed++)
        print "== Skipped tests, and why"
    print "  " name ": " (reason != "" ? reason : lastLine != "" ? lastLine : "(no reason given)")
    status = ""
}

END {
    printf "tests: %d passed, %d failed, %d skipped\n", passed, failed, skipped
}
