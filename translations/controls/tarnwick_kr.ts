<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>FooterCancelSave</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>InputNumberField</name>
    <message>
        <source>Only positive numbers</source>
        <translation>양수만 입력할 수 있습니다</translation>
    </message>
    <message>
        <source>The minus sign only at the start</source>
        <translation>빼기 기호는 맨 앞에만 올 수 있습니다</translation>
    </message>
    <message>
        <source>Only digits and one decimal point</source>
        <translation>숫자와 소수점 하나만 입력할 수 있습니다</translation>
    </message>
    <message>
        <source>Only one decimal point</source>
        <translation>소수점은 하나만 입력할 수 있습니다</translation>
    </message>
    <message>
        <source>At most 4 digits before the point</source>
        <translation>소수점 앞은 최대 4자리입니다</translation>
    </message>
    <message>
        <source>At most %1 digits after the point</source>
        <translation>소수점 뒤는 최대 %1자리입니다</translation>
    </message>
    <message>
        <source>Only whole numbers</source>
        <translation>정수만 입력할 수 있습니다</translation>
    </message>
    <message>
        <source>Only digits</source>
        <translation>숫자만 입력할 수 있습니다</translation>
    </message>
    <message>
        <source>Only numbers from 1 to %1</source>
        <translation>1부터 %1까지의 수만 입력할 수 있습니다</translation>
    </message>
    <message>
        <source>At most %1 digits</source>
        <translation>최대 %1자리입니다</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>필수 입력입니다</translation>
    </message>
    <message>
        <source>Incomplete number</source>
        <translation>숫자가 완성되지 않았습니다</translation>
    </message>
    <message>
        <source>Must be more than 0</source>
        <translation>0보다 커야 합니다</translation>
    </message>
    <message>
        <source>Must not be more than the radius</source>
        <translation>반경보다 클 수 없습니다</translation>
    </message>
</context>
<context>
    <name>NegativeNumberField</name>
    <message>
        <source>Enter a negative number</source>
        <translation>음수를 입력하십시오</translation>
    </message>
</context>
<context>
    <name>ListNotice</name>
    <message>
        <source>The database is locked by another program</source>
        <translation>데이터베이스가 다른 프로그램에 의해 잠겨 있습니다</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>데이터베이스를 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>취소하려면 다시 밀어 주십시오</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>데이터베이스 삭제 오류</translation>
    </message>
</context>
</TS>
