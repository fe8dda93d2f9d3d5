-- Demo data, not the range of any manufacturer: the series of the demo sizes, as the next-size
-- command gives them (sizes 1 to 13 series 1, from 14 on series 2).
UPDATE MACCHINE SET IDSERIE = 2 WHERE IDMACCHINA >= 14;
