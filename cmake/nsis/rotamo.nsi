; The game's installer for 64-bit Windows. makensis reads it through CPack (NSIS.template.in beside
; it defines VERSION, STAGED, OUTPUT and ICON). By default it installs for the current user, with
; no administrator rights, into %LOCALAPPDATA%\Programs\Rotamo; for everyone on the computer, into
; Program Files, on request. Its uninstaller takes away all it made and nothing else.
; Silently: rotamo-<version>-win64.exe /S [/ALLUSERS] [/D=FOLDER], then Uninstall.exe /S.
Unicode true
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS all
; Windows is told outright that the installer needs no administrator; for everyone it asks anew.
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include x64.nsh
!include nsDialogs.nsh

; Plain ASCII for the folder and the key: under wine, in a locale whose code page has no Japanese,
; a shortcut is written and followed by its code-page path.
!define GAME_NAME "今日の調子は？"
!define FOLDER_NAME "Rotamo"
!define PUBLISHER "Rotamo developers"
!define UNINSTALL_LIST "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define UNINSTALL_KEY "${UNINSTALL_LIST}\rotamo"
!define SHORTCUT "$SMPROGRAMS\${GAME_NAME}.lnk"
!define ERROR_ELEVATION_REQUIRED 740

Name "${GAME_NAME}"
OutFile "${OUTPUT}"
BrandingText "${GAME_NAME} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 ProductName "${GAME_NAME}"
VIAddVersionKey /LANG=0 ProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 FileVersion "${VERSION}"
VIAddVersionKey /LANG=0 FileDescription "${GAME_NAME} setup"
VIAddVersionKey /LANG=0 CompanyName "${PUBLISHER}"
VIAddVersionKey /LANG=0 LegalCopyright "Copyright (c) 2026 The Rotamo developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

Var AllUsers     ; 1 when installing for everyone on the computer
Var AskedForAll  ; 1 when /ALLUSERS chose so, as when started again as an administrator
Var GivenFolder  ; the folder of /D=, which the choice of users leaves alone
Var OnlyMeButton
Var EveryoneButton

Page custom UsersPage UsersPageLeave
!insertmacro MUI_PAGE_LICENSE "${STAGED}/LICENSE"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"
LangString UsersTitle ${LANG_ENGLISH} "Who is it for?"
LangString UsersTitle ${LANG_JAPANESE} "だれが遊びますか"
LangString UsersSubtitle ${LANG_ENGLISH} "Choose who can play ${GAME_NAME} on this computer."
LangString UsersSubtitle ${LANG_JAPANESE} "このコンピューターで${GAME_NAME}を遊べる人を選んでください。"
LangString OnlyMe ${LANG_ENGLISH} "Only me (no administrator rights needed)"
LangString OnlyMe ${LANG_JAPANESE} "自分だけ (管理者の権限はいりません)"
LangString Everyone ${LANG_ENGLISH} "Everyone on this computer (asks for administrator rights)"
LangString Everyone ${LANG_JAPANESE} "このコンピューターのすべてのユーザー (管理者の権限が要ります)"
LangString Needs64Bit ${LANG_ENGLISH} "${GAME_NAME} needs 64-bit Windows."
LangString Needs64Bit ${LANG_JAPANESE} "${GAME_NAME}には64ビット版のWindowsが要ります。"

; The folders, the Start menu and the registry root (SHCTX) of the chosen users.
!macro UseUsers un
    Function ${un}UseUsers
        ${If} $AllUsers == 1
            SetShellVarContext all
        ${Else}
            SetShellVarContext current
        ${EndIf}
    FunctionEnd
!macroend
!insertmacro UseUsers ""
!insertmacro UseUsers "un."

; For everyone it takes an administrator: a silent run without one fails as Windows would, a shown
; one starts again with the rights Windows asks the person for (its arguments on the stack), and
; this one ends; refused, it stays where it was.
!macro NeedAdministrator un
    Function ${un}NeedAdministrator
        Exch $R0
        UserInfo::GetAccountType
        Pop $R1
        ${If} $R1 != "Admin"
            ${If} ${Silent}
                SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
                Quit
            ${EndIf}
            ClearErrors
            ExecShell "runas" "$EXEPATH" "$R0"
            ${IfNot} ${Errors}
                Quit
            ${EndIf}
            Pop $R0
            Abort
        ${EndIf}
        Pop $R0
    FunctionEnd
!macroend
!insertmacro NeedAdministrator ""
!insertmacro NeedAdministrator "un."

; Started again for everyone: with the folder of /D=, which comes last.
Function AsAdministrator
    ${If} $GivenFolder == ""
        Push "/ALLUSERS"
    ${Else}
        Push "/ALLUSERS /D=$GivenFolder"
    ${EndIf}
    Call NeedAdministrator
FunctionEnd

Function DefaultFolder
    ${If} $GivenFolder != ""
        StrCpy $INSTDIR $GivenFolder
    ${ElseIf} $AllUsers == 1
        StrCpy $INSTDIR "$PROGRAMFILES64\${FOLDER_NAME}"
    ${Else}
        StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${FOLDER_NAME}"
    ${EndIf}
FunctionEnd

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "$(Needs64Bit)" /SD IDOK
        Abort
    ${EndIf}
    SetRegView 64
    StrCpy $GivenFolder $INSTDIR
    StrCpy $AllUsers 0
    StrCpy $AskedForAll 0
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/ALLUSERS" $1
    ${IfNot} ${Errors}
        Call AsAdministrator
        StrCpy $AllUsers 1
        StrCpy $AskedForAll 1
    ${EndIf}
    Call UseUsers
    Call DefaultFolder
FunctionEnd

; Skipped when /ALLUSERS chose already, as after starting again as an administrator.
Function UsersPage
    ${If} $AskedForAll == 1
        Abort
    ${EndIf}
    !insertmacro MUI_HEADER_TEXT "$(UsersTitle)" "$(UsersSubtitle)"
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateRadioButton} 0 0 100% 14u "$(OnlyMe)"
    Pop $OnlyMeButton
    ${NSD_CreateRadioButton} 0 20u 100% 14u "$(Everyone)"
    Pop $EveryoneButton
    ${If} $AllUsers == 1
        ${NSD_Check} $EveryoneButton
    ${Else}
        ${NSD_Check} $OnlyMeButton
    ${EndIf}
    nsDialogs::Show
FunctionEnd

; A new choice of users brings its own folder, unless /D= gave one.
Function UsersPageLeave
    StrCpy $1 $AllUsers
    ${NSD_GetState} $OnlyMeButton $0
    ${If} $0 == ${BST_CHECKED}
        StrCpy $AllUsers 0
    ${Else}
        Call AsAdministrator
        StrCpy $AllUsers 1
    ${EndIf}
    ${If} $AllUsers != $1
        Call UseUsers
        Call DefaultFolder
    ${EndIf}
FunctionEnd

Section
    SetOutPath "$INSTDIR\bin"
    File "${STAGED}/bin/rotamo.exe"
    SetOutPath "$INSTDIR"
    File "${STAGED}/LICENSE"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\bin\rotamo.exe"

    ; Among the installed programs, where Windows' settings offer to remove it. Where the list is
    ; not there yet (no program installed for this user alone before), the entry notes that it
    ; made it, for the uninstaller to take it away again.
    ClearErrors
    EnumRegKey $0 SHCTX "${UNINSTALL_LIST}" 0
    ${If} ${Errors}
        WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "MadeProgramList" 1
    ${EndIf}
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${GAME_NAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\bin\rotamo.exe"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Installed for everyone when the computer's own list of programs names this folder.
Function un.onInit
    SetRegView 64
    StrCpy $AllUsers 0
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        StrCpy $AllUsers 1
        ; The uninstaller runs as a copy of itself, told where the installation is.
        Push "_?=$INSTDIR"
        Call un.NeedAdministrator
    ${EndIf}
    Call un.UseUsers
FunctionEnd

; File by file, never the whole folder: the person may have installed into one of their own.
Section Uninstall
    Delete "${SHORTCUT}"
    Delete "$INSTDIR\bin\rotamo.exe"
    RMDir "$INSTDIR\bin"
    Delete "$INSTDIR\LICENSE"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    ; The user's own programs folder, which the first program installed for them makes, goes too
    ; when nothing else is left in it.
    ${If} $AllUsers == 0
    ${AndIf} $INSTDIR == "$LOCALAPPDATA\Programs\${FOLDER_NAME}"
        RMDir "$LOCALAPPDATA\Programs"
    ${EndIf}
    ReadRegDWORD $0 SHCTX "${UNINSTALL_KEY}" "MadeProgramList"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ${If} $0 == 1
        DeleteRegKey /ifnosubkeys /ifnovalues SHCTX "${UNINSTALL_LIST}"
    ${EndIf}
SectionEnd
