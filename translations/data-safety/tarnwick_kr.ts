<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>오류:
데이터베이스가 손상되었습니다</translation>
    </message>
</context>
</TS>
