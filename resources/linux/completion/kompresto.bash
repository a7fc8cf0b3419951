# Bash completion for kompresto: options, their values, and files and folders for the rest.
# Installed as /usr/share/bash-completion/completions/kompresto; it needs nothing but bash itself.

_kompresto()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()

    case $prev in
        -p | --preset)
            mapfile -t COMPREPLY < <(compgen -W 'small medium large' -- "$cur")
            return
            ;;
        -l | --level)
            mapfile -t COMPREPLY < <(compgen -W '1 2 3 4 5 6 7 8 9 10' -- "$cur")
            return
            ;;
        -o | --output)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -d -- "$cur")
            return
            ;;
        --files-from | --password-file)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return
            ;;
        -j | --jobs | --target-size)
            return
            ;;
    esac

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W '-o --output -i --in-place -f --force --skip-existing --overwrite
            -p --preset -l --level --target-size --best-effort --invalidate-signatures -r --recursive --files-from -0 --null
            -j --jobs --password-file --json --verify -q --quiet -v --verbose -h --help --version' -- "$cur")
        return
    fi
    # Any file may be named (its content says whether it is a PDF), and folders are searched.
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
}

complete -F _kompresto kompresto
