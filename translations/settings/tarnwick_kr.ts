<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>측정 단위</translation>
    </message>
    <message>
        <source>Set default control</source>
        <translation>기본 컨트롤 설정</translation>
    </message>
    <message>
        <source>Default control</source>
        <translation>기본 컨트롤</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>선택...</translation>
    </message>
    <message>
        <source>Set default machine</source>
        <translation>기본 기계 설정</translation>
    </message>
    <message>
        <source>Default machine</source>
        <translation>기본 기계</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>터치 프로브</translation>
    </message>
    <message>
        <source>Set absolute dimension</source>
        <translation>절대 치수 설정</translation>
    </message>
    <message>
        <source>Set relative dimension</source>
        <translation>상대 치수 설정</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Selected language</source>
        <translation>선택한 언어</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Tensorflow</source>
        <translation>Tensorflow</translation>
    </message>
    <message>
        <source>Show inference time</source>
        <translation>추론 시간 표시</translation>
    </message>
    <message>
        <source>Min. confidence</source>
        <translation>최소 신뢰도</translation>
    </message>
    <message>
        <source>Machine list is empty!</source>
        <translation>기계 목록이 비어 있습니다!</translation>
    </message>
    <message>
        <source>Changes on this page are not saved: the settings file is left as it is</source>
        <translation>이 페이지의 변경 사항은 저장되지 않습니다. 설정 파일은 그대로 유지됩니다</translation>
    </message>
    <message>
        <source>Error:
The changes to the settings could not be saved</source>
        <translation>오류:
설정 변경 사항을 저장할 수 없습니다</translation>
    </message>
</context>
</TS>
