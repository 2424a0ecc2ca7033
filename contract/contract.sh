# Sourced by the test scripts: the names of Contract.h, each as a shell variable of the constant's name
# (kSettingsFileName=ORV.ini, kTrayMessage=516, ...), read from the header itself so that no script keeps
# a copy. Only the escape \\ is understood in a string; a line the reader does not understand ends
# the script.
read_contract() {
  local line name value
  while IFS= read -r line; do
    [[ $line == "inline constexpr "* ]] || continue
    if ! [[ $line =~ ^inline\ constexpr\ [a-z\ ]+\ (k[A-Za-z]+)(\[\])?\ =\ (\"(.*)\"|[0-9]+)\;$ ]]; then
      echo "contract.sh: cannot read: $line" >&2
      return 1
    fi
    name=${BASH_REMATCH[1]}
    value=${BASH_REMATCH[3]}
    if [[ $value == \"* ]]; then
      value=${BASH_REMATCH[4]}
      local bare=${value//\\\\/}
      if [[ $bare == *[\\\"]* ]]; then
        echo "contract.sh: cannot read the escapes of: $line" >&2
        return 1
      fi
      value=${value//\\\\/\\}
    fi
    printf -v "$name" '%s' "$value"
  done <"$(dirname "${BASH_SOURCE[0]}")/Contract.h"
}
read_contract || exit 1
