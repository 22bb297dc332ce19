<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FooterCancelSave</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>InputNumberField</name>
    <message>
        <source>Only positive numbers</source>
        <translation>只能输入正数</translation>
    </message>
    <message>
        <source>The minus sign only at the start</source>
        <translation>负号只能在开头</translation>
    </message>
    <message>
        <source>Only digits and one decimal point</source>
        <translation>只能输入数字和一个小数点</translation>
    </message>
    <message>
        <source>Only one decimal point</source>
        <translation>只能有一个小数点</translation>
    </message>
    <message>
        <source>At most 4 digits before the point</source>
        <translation>小数点前最多4位</translation>
    </message>
    <message>
        <source>At most %1 digits after the point</source>
        <translation>小数点后最多%1位</translation>
    </message>
    <message>
        <source>Only whole numbers</source>
        <translation>只能输入整数</translation>
    </message>
    <message>
        <source>Only digits</source>
        <translation>只能输入数字</translation>
    </message>
    <message>
        <source>Only numbers from 1 to %1</source>
        <translation>只能输入1到%1之间的数</translation>
    </message>
    <message>
        <source>At most %1 digits</source>
        <translation>最多%1位</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必填</translation>
    </message>
    <message>
        <source>Incomplete number</source>
        <translation>数字不完整</translation>
    </message>
    <message>
        <source>Must be more than 0</source>
        <translation>必须大于0</translation>
    </message>
    <message>
        <source>Must not be more than the radius</source>
        <translation>不得大于半径</translation>
    </message>
</context>
<context>
    <name>NegativeNumberField</name>
    <message>
        <source>Enter a negative number</source>
        <translation>请输入负数</translation>
    </message>
</context>
<context>
    <name>ListNotice</name>
    <message>
        <source>The database is locked by another program</source>
        <translation>数据库已被另一个程序锁定</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>无法打开数据库</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>滑回以取消</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>数据库删除错误</translation>
    </message>
</context>
</TS>
